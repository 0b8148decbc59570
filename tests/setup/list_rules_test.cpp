// Reading the lists and judging their lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <system_error>
#include <string>
#include <vector>

#include "setup/common/inside_path.h"
#include "setup/common/list_file.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using setup::LineProblem;

namespace {

// Runs three tables of cases (splitting bytes into lines, judging a line by its text, folder
// containment) through parameterised tests, then tries list loading and pathInside on real files
// in a temporary folder. The tables share one pattern: a struct whose name becomes the test's
// suffix and, through the PrintTo that GoogleTest finds by argument type, its printed form. Names
// must therefore be unique within a table and hold only letters, digits or underscores.
struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, GivesOneEntryPerLine) { EXPECT_EQ(sys::splitLines(GetParam().bytes), GetParam().lines); }

// A break is CR LF, a lone CR or a lone LF, and it ends a line instead of separating two:
// "a\r\nb\r\n" gives two entries, "\r\n" one empty entry and "" none. Only CR followed by LF pairs
// up, so "a\n\rb" has an empty line in the middle. The letter d is written \x64 because a hex
// escape swallows each hex digit after it.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitLines,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"LfOnly", "a\nb\n", {"a", "b"}}, SplitCase{"CrOnly", "a\rb\r", {"a", "b"}},
                    SplitCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                    SplitCase{"BlankLineKept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                    SplitCase{"OnlyABreak", "\r\n", {""}},
                    SplitCase{"CrCrIsTwoBreaks", "a\r\rb", {"a", "", "b"}},
                    SplitCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"Cp1250BytesKept", "DATA\\\xA3\xF3\x64\xBC\r\n\x81\x98", {"DATA\\\xA3\xF3\x64\xBC", "\x81\x98"}}),
    [](const auto& info) { return std::string(info.param.name); });

// joinLines puts CR LF after the last line too, and splitLines adds no empty entry for it, so the
// round trip gives the same three lines.
TEST(ListFile, WrittenListReadsBackLineByLine) {
  const std::vector<std::string> lines = {"Trvl2", "DATA\\Config.cfg", "DATA\\Pomoc\\index.html"};
  EXPECT_EQ(sys::joinLines(lines), "Trvl2\r\nDATA\\Config.cfg\r\nDATA\\Pomoc\\index.html\r\n");
  EXPECT_EQ(sys::splitLines(sys::joinLines(lines)), lines);
}

// A missing file gives an empty optional, an empty file an optional holding no lines, so a caller
// can tell the two apart.
TEST(ListFile, MissingListIsNotAnEmptyList) {
  testing_sys::TempFolder dir;
  dir.touch("empty.txt", "");
  const sys::Folder folder(dir.path());
  EXPECT_FALSE(setup::loadList(folder, "missing.txt").has_value());
  // The file was made as empty.txt; asking in capitals shows that the lookup ignores letter case.
  ASSERT_TRUE(setup::loadList(folder, "EMPTY.TXT").has_value());
  EXPECT_TRUE(setup::loadList(folder, "empty.txt")->empty());
}

struct LineCase {
  const char* name;
  // A std::string, since the NulInside case carries a zero byte at which a const char* would end.
  std::string line;
  LineProblem problem;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class RelativeLine : public testing::TestWithParam<LineCase> {};

TEST_P(RelativeLine, IsJudgedByItsText) { EXPECT_EQ(setup::checkRelativeLine(GetParam().line), GetParam().problem); }

// Traced by depth: "DATA\..\Trvl2" goes down, up and ends at a file, "DATA\.." ends where it began
// and names no file, and "DATA\..\..\x" rises above the start, which counts even though x follows.
// A colon after a leading drive letter makes a line absolute, with or without a separator; further
// in it is a bad character. NulInside passes its length, 8, to keep the zero byte and the b after
// it.
INSTANTIATE_TEST_SUITE_P(
    Lines, RelativeLine,
    testing::Values(LineCase{"PlainFile", "Trvl2", LineProblem::none},
                    LineCase{"BelowData", "DATA\\images\\Menu.djs", LineProblem::none},
                    LineCase{"ForwardSlashes", "DATA/Sounds/click.wav", LineProblem::none},
                    LineCase{"DotDotThatStaysInside", "DATA\\..\\Trvl2", LineProblem::none},
                    LineCase{"PolishName", "DATA\\Pomoc\\zasady_gry_\xB3\xF3\x64\xBC.html", LineProblem::none},
                    LineCase{"Empty", "", LineProblem::namesNoFile},
                    LineCase{"Dot", ".", LineProblem::namesNoFile},
                    LineCase{"BackToTheFolder", "DATA\\..", LineProblem::namesNoFile},
                    LineCase{"LeadingBackslash", "\\etc\\passwd", LineProblem::absolute},
                    LineCase{"LeadingSlash", "/etc/passwd", LineProblem::absolute},
                    LineCase{"DriveLetter", "C:\\Windows\\win.ini", LineProblem::absolute},
                    LineCase{"DriveWithoutSeparator", "d:plik", LineProblem::absolute},
                    LineCase{"ParentFirst", "..\\Trvl2", LineProblem::climbsOut},
                    LineCase{"ParentLater", "DATA\\..\\..\\x", LineProblem::climbsOut},
                    LineCase{"ParentWithSlashes", "DATA/../../x", LineProblem::climbsOut},
                    LineCase{"ColonInside", "DATA\\a:b", LineProblem::badCharacter},
                    LineCase{"TabInside", std::string("DATA\\a\tb"), LineProblem::badCharacter},
                    LineCase{"NulInside", std::string("DATA\\a\0b", 8), LineProblem::badCharacter}),
    [](const auto& info) { return std::string(info.param.name); });

struct InsideCase {
  const char* name;
  const char* path;
  const char* folder;
  bool inside;
};
void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class IsInside : public testing::TestWithParam<InsideCase> {};

TEST_P(IsInside, ComparesWholeComponents) {
  EXPECT_EQ(setup::isInside(GetParam().path, GetParam().folder), GetParam().inside);
}

// Inside means strictly below: the folder itself does not count, even with a trailing separator or
// dot. "/c/Trvl2x" begins with the text "/c/Trvl2", so a plain prefix comparison would wrongly
// accept it.
INSTANTIATE_TEST_SUITE_P(
    Paths, IsInside,
    testing::Values(InsideCase{"FileBelow", "/c/Trvl2/Pliki.txt", "/c/Trvl2", true},
                    InsideCase{"Deeper", "/c/Trvl2/Dane/DATA", "/c/Trvl2", true},
                    InsideCase{"FolderWithTrailingSeparator", "/c/Trvl2/Pliki.txt", "/c/Trvl2/", true},
                    InsideCase{"SiblingSharingThePrefix", "/c/Trvl2x/Pliki.txt", "/c/Trvl2", false},
                    InsideCase{"TheFolderItself", "/c/Trvl2", "/c/Trvl2", false},
                    InsideCase{"TheFolderWithASeparator", "/c/Trvl2/", "/c/Trvl2", false},
                    InsideCase{"TheFolderWithADot", "/c/Trvl2/.", "/c/Trvl2", false},
                    InsideCase{"Parent", "/c", "/c/Trvl2", false},
                    InsideCase{"Elsewhere", "/etc/passwd", "/c/Trvl2", false}),
    [](const auto& info) { return std::string(info.param.name); });

class PathInside : public testing::Test {
 protected:
  // The two folders are siblings, so "..\outside\secret.txt" leads to a file that exists, and a
  // refusal cannot be explained by a missing file.
  void SetUp() override {
    dir.mkdir("install/DATA");
    dir.touch("outside/secret.txt", "secret");
  }
  fs::path install() const { return dir.path() / "install"; }
  testing_sys::TempFolder dir;
};

TEST_F(PathInside, FindsFilesWithoutRegardToLetterCase) {
  dir.touch("install/DATA/Config.cfg");
  // The result begins with the canonical folder, links in its own path resolved, and continues
  // with the names as spelled on disk, not as in the line.
  EXPECT_EQ(setup::pathInside(install(), "data\\CONFIG.CFG"), fs::canonical(install()) / "DATA/Config.cfg");
}

TEST_F(PathInside, RefusesLinesWithAProblem) {
  for (const char* line : {"", "..\\outside\\secret.txt", "\\etc\\passwd", "C:\\x"})
    EXPECT_FALSE(setup::pathInside(install(), line).has_value()) << line;
}

// Links, where the system lets a user make them (Wine makes none).
TEST_F(PathInside, RefusesAFolderLinkLeadingOutside) {
  std::error_code made;
  // As text the line below is harmless, and through the link its file exists; only resolving the
  // folder link shows that it lies outside. The error_code overload reports failure without
  // throwing, so the test can be skipped.
  fs::create_directory_symlink(dir.path() / "outside", install() / "DATA" / "images", made);
  if (made) GTEST_SKIP() << "no links here: " << made.message();
  EXPECT_FALSE(setup::pathInside(install(), "DATA\\images\\secret.txt").has_value());
}

// Links are resolved on the way to the last name but not at it. The caller gets the path of the
// link, so deleting that path removes the link and leaves its target alone.
TEST_F(PathInside, NamesALinkItselfNotWhereItLeads) {
  std::error_code made;
  fs::create_symlink(dir.path() / "outside" / "secret.txt", install() / "DATA" / "link.txt", made);
  if (made) GTEST_SKIP() << "no links here: " << made.message();
  EXPECT_EQ(setup::pathInside(install(), "DATA\\link.txt"), fs::canonical(install()) / "DATA/link.txt");
}

}  // namespace
