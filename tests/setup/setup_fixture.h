#pragma once
// Every setup test runs in its own temporary home: HOME, XDG_DATA_HOME (the
// drive prefix and the registry) and XDG_CONFIG_HOME point inside it, so no
// test touches the player's desktop, prefix or registry. `outside` is a
// folder beside the prefix that nothing may ever change.
// The private home is set before any member of a derived fixture is made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sys/path.h"
#include "sys/temp_folder.h"

namespace setup_test {

class SetupFixture : public testing::Test {
 protected:
  // In the constructor, so that members of derived fixtures (registries) are
  // made with the private home already in place.
  SetupFixture() {
    keep("HOME", savedHome_);
    keep("XDG_DATA_HOME", savedData_);
    keep("XDG_CONFIG_HOME", savedConfig_);
    setenv("HOME", (root.path() / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root.path() / "home/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root.path() / "home/.config").c_str(), 1);
    std::filesystem::create_directories(driveC());
    root.touch("outside/keep.txt", "keep");
  }
  ~SetupFixture() override {
    restore("HOME", savedHome_);
    restore("XDG_DATA_HOME", savedData_);
    restore("XDG_CONFIG_HOME", savedConfig_);
  }

  std::filesystem::path driveC() const { return sys::drivePrefix('C'); }
  std::filesystem::path machineFolder() const { return driveC().parent_path(); }

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  testing_sys::TempFolder root;

 private:
  static void keep(const char* name, std::string& saved) {
    const char* v = getenv(name);
    saved = v ? v : "\x01";
  }
  static void restore(const char* name, const std::string& saved) {
    if (saved == "\x01")
      unsetenv(name);
    else
      setenv(name, saved.c_str(), 1);
  }
  std::string savedHome_, savedData_, savedConfig_;
};

}  // namespace setup_test
