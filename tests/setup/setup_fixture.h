#pragma once
// Every setup test runs in its own temporary home: HOME and XDG_CONFIG_HOME
// point inside it, and so does the registry (on Linux with the drive prefix,
// through XDG_DATA_HOME), so no test touches the player's desktop, prefix or
// registry. Drive C: is the prefix's on Linux; on Windows the tests' own
// drive, cleaned after each test. `outside` is a folder beside the prefix
// that nothing may ever change.
// The private home is set before any member of a derived fixture is made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sys/path.h"
#include "support/environment.h"
#include "support/private_registry.h"
#include "support/scratch_drive_c.h"
#include "sys/temp_folder.h"

namespace setup_test {

class SetupFixture : public testing::Test {
 protected:
  // In the constructor, so that members of derived fixtures (registries) are
  // made with the private home already in place.
  SetupFixture() {
    keep("HOME", savedHome_);
    keep("XDG_CONFIG_HOME", savedConfig_);
    testing_env::set("HOME", (root.path() / "home").string().c_str());
    testing_env::set("XDG_CONFIG_HOME", (root.path() / "home/.config").string().c_str());
    std::filesystem::create_directories(driveC());
    root.touch("outside/keep.txt", "keep");
  }
  ~SetupFixture() override {
    restore("HOME", savedHome_);
    restore("XDG_CONFIG_HOME", savedConfig_);
  }

  std::filesystem::path driveC() const { return sys::drivePrefix('C'); }
  std::filesystem::path machineFolder() const { return driveC().parent_path(); }
  // Where the installer puts the game by default.
  std::filesystem::path installed() const { return driveC() / "Program Files" / "Tramvel 2.0"; }

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  testing_sys::TempFolder root;
  testing_registry::PrivateRegistry registry{root.path() / "home/.local/share"};
  testing_drive::ScratchDriveC scratch;

 private:
  static void keep(const char* name, std::string& saved) {
    const char* v = getenv(name);
    saved = v ? v : "\x01";
  }
  static void restore(const char* name, const std::string& saved) {
    testing_env::set(name, saved == "\x01" ? nullptr : saved.c_str());
  }
  std::string savedHome_, savedConfig_;
};

}  // namespace setup_test
