/*
 * Checks how sys::resolve turns a Windows path into a native one: each part is looked up on disk
 * ignoring case, and a part that is not found stays as written. Every test starts from the same
 * small tree, whose names mix letter cases and Polish letters, and compares whole paths.
 */
#include "platform/sys/path.h"

#include <gtest/gtest.h>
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
  // An empty name means the folder itself; joining an empty path would add a trailing separator,
  // and such paths compare unequal.
  fs::path expected(const char* native) const { return *native ? tmp / native : tmp.path(); }

  TempFolder tmp;
};

TEST_F(Resolve, MatchesEveryComponentIgnoringCase) {
  struct Case {
    std::string windows;
    const char* native;
  };
  // The fifth case enters data and leaves it again, finds DATA as data, and drops the dot, the
  // doubled separator and the trailing one, which gives data/Images. The sixth shows that a
  // missing part is cancelled by the ".." after it.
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
  // Once Brak is missing, the parts below it keep their spelling too, although data holds an
  // Images.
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
  if (!tmp.snapshot().contains("README.TXT")) GTEST_SKIP() << "the file system keeps one name for all its letter cases";
  EXPECT_EQ(sys::resolve("readme.txt", tmp.path()), tmp.path() / "readme.txt");
  EXPECT_EQ(sys::resolve("README.TXT", tmp.path()), tmp.path() / "README.TXT");
  // Neither file matches exactly; the one expected comes first in byte order, as 'E' is 0x45 and
  // 'e' is 0x65.
  EXPECT_EQ(sys::resolve("Readme.txt", tmp.path()), tmp.path() / "README.TXT");
}

TEST_F(Resolve, DotDotClimbsAboveTheBase) {
  EXPECT_EQ(sys::resolve("..\\Inny", tmp.path()), tmp.path().parent_path() / "Inny");
  // The base ends in a slash here, and ".." must still climb out of data, not merely strip the
  // slash.
  EXPECT_EQ(sys::resolve("..\\DATA\\IMAGES", tmp.path() / "data/"), tmp.path() / "data/Images");
}

TEST_F(Resolve, PathFromTheRootIgnoresTheBase) {
  std::string windows = tmp.path().string() + "\\DATA\\IMAGES";
  // Makes even the leading slash a backslash, so the whole path is in Windows form but still
  // starts at the root.
  std::replace(windows.begin(), windows.end(), '/', '\\');
  EXPECT_EQ(sys::resolve(windows, "/nowhere"), tmp.path() / "data/Images");
}

TEST_F(Resolve, WithoutBaseStartsFromTheWorkingFolder) {
  // No such file is expected, so the name must come back unchanged below the current folder.
  EXPECT_EQ(sys::resolve("Nie_Ma_Takiego_Pliku.txt"),
            fs::current_path() / "Nie_Ma_Takiego_Pliku.txt");
}

}  // namespace
