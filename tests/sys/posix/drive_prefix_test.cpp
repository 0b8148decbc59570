/*
 * Checks where drive letters lead on POSIX: into drive_<letter> folders under the XDG data home,
 * or under HOME when that variable is of no use. The fixture points XDG_DATA_HOME into a temporary
 * folder before each test, so drivePrefix and resolve work on files made there.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/path.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;

namespace {

// Drive letters land in the per-user prefix; the environment is restored after each test.
class Drives : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = {{"XDG_DATA_HOME", get("XDG_DATA_HOME")}, {"HOME", get("HOME")}};
    setenv("XDG_DATA_HOME", (tmp.path() / "xdg").c_str(), 1);
  }
  void TearDown() override {
    // An empty optional means the variable was not set at all, which is not the same as being set
    // to an empty string, so it is unset again.
    for (const auto& [name, value] : saved_)
      value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  static std::optional<std::string> get(const char* name) {
    const char* v = getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }

  TempFolder tmp;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(Drives, LettersMapIntoTheDataHome) {
  const fs::path xdg = tmp.path() / "xdg" / "tramvel";
  EXPECT_EQ(sys::drivePrefix('C'), xdg / "drive_c");
  EXPECT_EQ(sys::drivePrefix('c'), xdg / "drive_c");
  EXPECT_EQ(sys::drivePrefix('D'), xdg / "drive_d");
}

TEST_F(Drives, DataHomeFallsBackToHomeWhenUnsetEmptyOrRelative) {
  setenv("HOME", (tmp.path() / "home").c_str(), 1);
  const fs::path fallback = tmp.path() / "home/.local/share/tramvel/drive_c";
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(sys::drivePrefix('C'), fallback);
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(sys::drivePrefix('C'), fallback);
  setenv("XDG_DATA_HOME", "relative/share", 1);
  EXPECT_EQ(sys::drivePrefix('C'), fallback);
}

TEST_F(Drives, DrivePathsResolveInsideThePrefixIgnoringCase) {
  tmp.touch("xdg/tramvel/drive_c/trvl2/pliki.txt");
  const fs::path c = sys::drivePrefix('C');
  EXPECT_EQ(sys::resolve("C:\\Trvl2\\Pliki.txt", "/nowhere"), c / "trvl2/pliki.txt");
  // Both separators may be mixed, and surplus .. steps stop at the drive's root instead of leaving
  // the prefix.
  EXPECT_EQ(sys::resolve("c:/TRVL2/..\\..\\..\\trvl2", "/nowhere"), c / "trvl2");
  EXPECT_EQ(sys::resolve("C:trvl2", "/nowhere"), c / "trvl2");
  EXPECT_EQ(sys::resolve("C:\\", "/nowhere"), c);
  // Nothing exists below E, so the names keep the spelling they were given.
  EXPECT_EQ(sys::resolve("E:\\Gry\\Tramvel", "/nowhere"), sys::drivePrefix('E') / "Gry/Tramvel");
}

}  // namespace
