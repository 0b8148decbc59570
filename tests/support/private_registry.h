#pragma once
// The registry of this test program, kept apart from the player's for as
// long as a PrivateRegistry lives. On Linux the hives are files in the
// per-user prefix, so XDG_DATA_HOME points into the given folder (the drive
// prefix moves there with it); on Windows HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE stand for a private key each, removed afterwards.
#include <filesystem>
#include <string>

#include "platform/sys/registry.h"

namespace testing_registry {

class PrivateRegistry {
 public:
  explicit PrivateRegistry(const std::filesystem::path& folder);
  ~PrivateRegistry();
  PrivateRegistry(const PrivateRegistry&) = delete;
  PrivateRegistry& operator=(const PrivateRegistry&) = delete;

 private:
  std::string saved_;   // Linux: XDG_DATA_HOME before, "\x01" when unset; Windows: the private keys' path
  void* keys_[2] = {};  // Windows: the private keys that stand for the two hives
  PrivateRegistry* outer_ = nullptr;  // Windows: the one in force before, put back afterwards
};

// Everything a write to the hive would change (Linux: the file's bytes and
// its identity and time, which a save renames in; Windows: every key's
// values and time of last writing), to check that nothing was written.
std::string hiveState(sys::Hive hive);

}  // namespace testing_registry
