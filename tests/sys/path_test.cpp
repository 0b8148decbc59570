#include "platform/sys/path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;

namespace {

class Resolve : public testing::Test {
 protected:
  void SetUp() override {
    tmp.touch("data/Images/menu.JPG");
    tmp.touch("Pliki/Łódź.txt");
    tmp.touch("ślimak/Żaba.bmp");
    tmp.touch("a中b.txt");
  }
  fs::path expected(const char* native) const { return *native ? tmp.path() / native : tmp.path(); }

  TempFolder tmp;
};

TEST_F(Resolve, MatchesEveryComponentIgnoringCase) {
  struct Case {
    std::string windows;
    const char* native;
  };
  const Case cases[] = {
      {"DATA\\images\\Menu.jpg", "data/Images/menu.JPG"},
      {"data/IMAGES\\MENU.JPG", "data/Images/menu.JPG"},
      {"PLIKI\\ŁÓDŹ.TXT"_cp, "Pliki/Łódź.txt"},
      {"ŚLIMAK\\żaba.BMP"_cp, "ślimak/Żaba.bmp"},
      {"data\\..\\DATA\\.\\\\images\\", "data/Images"},
      {"Brak\\..\\PLIKI", "Pliki"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sys::resolve(c.windows, tmp.path()), expected(c.native)) << c.native;
}

TEST_F(Resolve, KeepsMissingComponentsAsWritten) {
  struct Case {
    std::string windows;
    const char* native;
  };
  const Case cases[] = {
      {"DATA\\Nowy\\Żółw.txt"_cp, "data/Nowy/Żółw.txt"},
      {"Brak\\IMAGES\\menu.jpg", "Brak/IMAGES/menu.jpg"},
      {"ŁÓDŹ.TXT"_cp, "ŁÓDŹ.TXT"},
      // a name holding a character CP1250 lacks is nothing the game can name
      {"ab.txt", "ab.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sys::resolve(c.windows, tmp.path()), expected(c.native)) << c.native;
}

TEST_F(Resolve, PrefersTheExactNameAndOtherwiseChoosesTheSameOneEveryTime) {
  tmp.touch("readme.txt");
  tmp.touch("README.TXT");
  EXPECT_EQ(sys::resolve("readme.txt", tmp.path()), tmp.path() / "readme.txt");
  EXPECT_EQ(sys::resolve("README.TXT", tmp.path()), tmp.path() / "README.TXT");
  EXPECT_EQ(sys::resolve("Readme.txt", tmp.path()), tmp.path() / "README.TXT");
}

TEST_F(Resolve, DotDotClimbsAboveTheBase) {
  EXPECT_EQ(sys::resolve("..\\Inny", tmp.path()), tmp.path().parent_path() / "Inny");
  EXPECT_EQ(sys::resolve("..\\DATA\\IMAGES", tmp.path() / "data/"), tmp.path() / "data/Images");
}

TEST_F(Resolve, PathFromTheRootIgnoresTheBase) {
  std::string windows = tmp.path().string() + "\\DATA\\IMAGES";
  std::replace(windows.begin(), windows.end(), '/', '\\');
  EXPECT_EQ(sys::resolve(windows, "/nowhere"), tmp.path() / "data/Images");
}

TEST_F(Resolve, WithoutBaseStartsFromTheWorkingFolder) {
  EXPECT_EQ(sys::resolve("Nie_Ma_Takiego_Pliku.txt"),
            fs::current_path() / "Nie_Ma_Takiego_Pliku.txt");
}

// Drive letters land in the per-user prefix; the environment is restored after each test.
class Drives : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = {{"XDG_DATA_HOME", get("XDG_DATA_HOME")}, {"HOME", get("HOME")}};
    setenv("XDG_DATA_HOME", (tmp.path() / "xdg").c_str(), 1);
  }
  void TearDown() override {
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
  EXPECT_EQ(sys::resolve("c:/TRVL2/..\\..\\..\\trvl2", "/nowhere"), c / "trvl2");
  EXPECT_EQ(sys::resolve("C:trvl2", "/nowhere"), c / "trvl2");
  EXPECT_EQ(sys::resolve("C:\\", "/nowhere"), c);
  EXPECT_EQ(sys::resolve("E:\\Gry\\Tramvel", "/nowhere"), sys::drivePrefix('E') / "Gry/Tramvel");
}

}  // namespace
