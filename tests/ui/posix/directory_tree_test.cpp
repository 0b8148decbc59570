// The folder list's lines and its navigation, inside a temporary folder tree.
#include "platform/ui/directory_tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "ui/posix/drive_prefix.h"
#include "platform/sys/folders.h"

namespace {

// One row of the list without its path. The defaulted comparison lets whole vectors be compared,
// and the stream operator indents by two spaces a level, so a failed check prints as a tree.
struct Line {
  std::string name;
  int level;
  bool open;
  friend bool operator==(const Line&, const Line&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Line& l) {
    return o << std::string(l.level * 2, ' ') << l.name << (l.open ? " (open)" : "");
  }
};

struct DirectoryTreeTest : ::testing::Test {
  TemporaryDrives drives;
  ui::DirectoryTree tree{[](const std::string& p) { return sys::listFolders(p); }};

  // The names mix capitals and small letters on purpose: "alpha" is expected before "Tramvel 2.0"
  // and "Zeta", while a plain byte order would put it last.
  DirectoryTreeTest() {
    drives.mkdir("Program Files/Tramvel 2.0/DATA");
    drives.mkdir("Program Files/Zeta");
    drives.mkdir("Program Files/alpha");
    drives.mkdir("Gry");
    // A file is not a folder and stays out of the list.
    std::ofstream(sys::drivePrefix('C') / "Program Files" / "readme.txt") << "x";
  }

  std::vector<Line> lines() const {
    std::vector<Line> out;
    for (const auto& e : tree.entries()) out.push_back({e.name, e.level, e.open});
    return out;
  }
};

TEST_F(DirectoryTreeTest, ShowsTheWayDownAndTheFoldersInsideIndented) {
  tree.setDirectory("C:\\Program Files");
  EXPECT_EQ(lines(), (std::vector<Line>{{"C:\\", 0, true},
                                        {"Program Files", 1, true},
                                        {"alpha", 2, false},
                                        {"Tramvel 2.0", 2, false},
                                        {"Zeta", 2, false}}));
  // The current entry is the last one on the way down; the rows after it are the folders inside
  // it.
  EXPECT_EQ(tree.currentIndex(), 1);
  EXPECT_EQ(tree.entries()[3].path, "C:\\Program Files\\Tramvel 2.0");
}

TEST_F(DirectoryTreeTest, OpeningAChildGoesDownOpeningAnAncestorGoesUp) {
  tree.setDirectory("C:\\Program Files");
  // Index 3 counts in the list as it stands before the call: C:\, Program Files, alpha, Tramvel
  // 2.0. Opening drops the siblings, so the same folder is then at index 2 with DATA below it.
  tree.open(3);
  EXPECT_EQ(tree.directory(), "C:\\Program Files\\Tramvel 2.0");
  EXPECT_EQ(lines().back(), (Line{"DATA", 3, false}));
  EXPECT_EQ(tree.currentIndex(), 2);
  tree.open(0);
  EXPECT_EQ(tree.directory(), "C:\\");
  EXPECT_EQ(lines(), (std::vector<Line>{{"C:\\", 0, true}, {"Gry", 1, false}, {"Program Files", 1, false}}));
}

TEST_F(DirectoryTreeTest, AFolderWithoutFoldersListsOnlyTheWayDown) {
  tree.setDirectory("C:\\Gry");
  EXPECT_EQ(lines(), (std::vector<Line>{{"C:\\", 0, true}, {"Gry", 1, true}}));
  tree.open(7);  // past the end: nothing happens
  EXPECT_EQ(tree.directory(), "C:\\Gry");
}

TEST_F(DirectoryTreeTest, AnotherDriveStartsAtItsRoot) {
  // A drive counts as mapped once its prefix folder exists, so this must come before the drives
  // are listed. The small 'd' passed further down still gives "D:\".
  std::filesystem::create_directories(sys::drivePrefix('D') / "Muzyka");
  EXPECT_EQ(sys::mappedDrives(), (std::vector<char>{'C', 'D'}));
  tree.setDirectory("C:\\Gry");
  tree.setDrive('d');
  EXPECT_EQ(tree.directory(), "D:\\");
  EXPECT_EQ(lines(), (std::vector<Line>{{"D:\\", 0, true}, {"Muzyka", 1, false}}));
}

struct NormalizeCase {
  const char* in;
  const char* out;
};
// GoogleTest finds this by argument lookup and names a failing case by its input instead of
// dumping the struct's bytes.
void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.in; }

class DirectoryPath : public ::testing::TestWithParam<NormalizeCase> {};

// The second argument is the drive for a path that names none: "\Gry" becomes "C:\Gry", while
// "D:\a\..\b\." keeps its D.
TEST_P(DirectoryPath, IsKeptInOneForm) { EXPECT_EQ(ui::DirectoryTree::normalize(GetParam().in, 'C'), GetParam().out); }

// The closing backslash goes, except at a root, where "C:" even gains one. In "D:\a\..\b\." the
// ".." takes away "a" and the "." vanishes, leaving "D:\b"; a ".." at the root stays at the root.
INSTANTIATE_TEST_SUITE_P(Table, DirectoryPath,
                         ::testing::Values(NormalizeCase{"C:\\Program Files\\Tramvel 2.0\\", "C:\\Program Files\\Tramvel 2.0"},
                                           NormalizeCase{"c:/a//b/", "C:\\a\\b"}, NormalizeCase{"C:", "C:\\"},
                                           NormalizeCase{"C:\\", "C:\\"}, NormalizeCase{"\\Gry", "C:\\Gry"},
                                           NormalizeCase{"D:\\a\\..\\b\\.", "D:\\b"}, NormalizeCase{"C:\\..\\..", "C:\\"}));

}  // namespace
