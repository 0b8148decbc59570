/*
 * Redirects the hives by changing XDG_DATA_HOME for the object's lifetime, and describes a hive by
 * its file on disk. Objects that nest must end in reverse order, since each puts back the value it
 * found.
 */
#include "support/private_registry.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace testing_registry {

PrivateRegistry::PrivateRegistry(const std::filesystem::path& folder) {
  const char* old = getenv("XDG_DATA_HOME");
  // The marker keeps an unset variable apart from one set to an empty string, so each is restored
  // as it was.
  saved_ = old ? old : "\x01";
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

PrivateRegistry::~PrivateRegistry() {
  if (saved_ == "\x01")
    unsetenv("XDG_DATA_HOME");
  else
    setenv("XDG_DATA_HOME", saved_.c_str(), 1);
}

std::string hiveState(sys::Hive hive) {
  const std::filesystem::path file = sys::Registry(hive).file();
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return "missing";
  std::ifstream in(file, std::ios::binary);
  return "inode " + std::to_string(st.st_ino) + ", written " + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec) + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testing_registry
