/*
 * Checks sys::Folder and the listings it gives out against real files in a temporary folder. Names
 * are passed as a Windows program would write them, with backslashes, any letter case and CP1250
 * letters, and the outcome is read back as a snapshot that maps each UTF-8 path to its content, or
 * to "<dir>" for a folder. One table of renames serves twice, once through Folder and once through
 * a listing, and expectMove judges both.
 */
#include "platform/sys/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;
using Tree = std::map<std::string, std::string>;

namespace {

class Files : public testing::Test {
 protected:
  // tmp must stay declared before dir: members are initialised in this order, and dir is built
  // from tmp's path.
  TempFolder tmp;
  sys::Folder dir{tmp.path()};
};

TEST_F(Files, ExistenceIgnoresCaseAndTellsFilesFromFolders) {
  tmp.touch("Dane/Słowa.txt");
  struct Case {
    std::string path;
    bool file, folder;
  };
  const Case cases[] = {
      {"DANE\\SŁOWA.TXT"_cp, true, false},
      {"dane/słowa.txt"_cp, true, false},
      {"dane", false, true},
      {"Dane\\Brak.txt", false, false},
      {"Brak\\Słowa.txt"_cp, false, false},
  };
  // The paths are CP1250 bytes, so they are turned back into UTF-8 to be readable in a failure
  // message.
  for (const auto& c : cases) {
    EXPECT_EQ(dir.fileExists(c.path), c.file) << sys::cp1250::toUtf8(c.path);
    EXPECT_EQ(dir.directoryExists(c.path), c.folder) << sys::cp1250::toUtf8(c.path);
  }
}

TEST_F(Files, ReadFileReturnsEveryByte) {
  std::string bytes(200000, '\0');  // longer than one read, with NULs
  // As 7 and 256 share no factor, the pattern runs through all 256 byte values before it repeats:
  // 0, 7, 14, up to 252, then 3.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
  tmp.touch("dane/duzy.bin", bytes);
  tmp.touch("pusty.txt", "");
  EXPECT_EQ(dir.readFile("DANE\\Duzy.BIN"), bytes);
  // An empty file must give an empty string, not the nullopt that stands for a missing one; the
  // next test holds the other side.
  EXPECT_EQ(dir.readFile("PUSTY.TXT"), std::optional<std::string>(""));
}

TEST_F(Files, ReadFileOfAMissingFileOrAFolderIsEmpty) {
  tmp.mkdir("dane");
  EXPECT_EQ(dir.readFile("brak.txt"), std::nullopt);
  EXPECT_EQ(dir.readFile("dane"), std::nullopt);
}

TEST_F(Files, WriteFileCreatesThenReplacesUnderTheOnDiskName) {
  tmp.mkdir("dane");
  // The first text is longer than the second, so a rewrite that did not cut the file would leave
  // its tail behind.
  ASSERT_TRUE(dir.writeFile("DANE\\Wynik.txt", "pierwszy dłuższy zapis"));
  ASSERT_TRUE(dir.writeFile("dane\\WYNIK.TXT", "drugi"));
  // The first write named the file Wynik.txt inside the existing dane; the second, spelled
  // WYNIK.TXT, must reach that same file and not rename it.
  EXPECT_EQ(tmp.snapshot(), (Tree{{"dane", "<dir>"}, {"dane/Wynik.txt", "drugi"}}));
}

TEST_F(Files, WriteFileNeedsAnExistingFolder) {
  EXPECT_FALSE(dir.writeFile("Brak\\Wynik.txt", "x"));
  EXPECT_TRUE(tmp.snapshot().empty());
}

TEST_F(Files, CopyFileReplacesTheTarget) {
  tmp.touch("a.txt", "nowy");
  // Longer than the new content, so leftover bytes would show.
  tmp.touch("b.txt", "stary i dłuższy");
  ASSERT_TRUE(dir.copyFile("A.TXT", "B.TXT"));
  ASSERT_TRUE(dir.copyFile("a.txt", "Kopia.txt"));
  // A replaced target keeps its name on disk, b.txt, though the call said B.TXT; a new one takes
  // the spelling given.
  EXPECT_EQ(tmp.snapshot(), (Tree{{"a.txt", "nowy"}, {"b.txt", "nowy"}, {"Kopia.txt", "nowy"}}));
}

TEST_F(Files, CopyFileFailsWithoutTouchingTheTarget) {
  tmp.touch("a.txt", "źródło");
  tmp.touch("b.txt", "cel");
  const Tree before = tmp.snapshot();
  // Three ways to fail: no source, source and target the same file once case is ignored, and no
  // folder to hold the target.
  EXPECT_FALSE(dir.copyFile("brak.txt", "b.txt"));
  EXPECT_FALSE(dir.copyFile("a.txt", "A.TXT"));  // onto itself
  EXPECT_FALSE(dir.copyFile("a.txt", "Brak\\b.txt"));
  EXPECT_EQ(tmp.snapshot(), before);
}

TEST_F(Files, RemoveFileRemovesFilesOnly) {
  tmp.touch("Dane/Śmieć.tmp");
  tmp.mkdir("Pusty");
  EXPECT_TRUE(dir.removeFile("DANE\\ŚMIEĆ.TMP"_cp));
  // The same file in another spelling, but the first call has already removed it.
  EXPECT_FALSE(dir.removeFile("dane\\śmieć.tmp"_cp));
  // Even an empty folder is refused.
  EXPECT_FALSE(dir.removeFile("pusty"));
  EXPECT_EQ(tmp.snapshot(), (Tree{{"Dane", "<dir>"}, {"Pusty", "<dir>"}}));
}

TEST_F(Files, CreateDirectoriesReusesExistingFoldersIgnoringCase) {
  tmp.touch("dane/plik.txt", "");
  // DANE is found as dane and keeps that name, while the two missing levels are created as spelled
  // here. The second call must then find all three and add nothing.
  EXPECT_TRUE(dir.createDirectories("DANE\\Nowy\\Głęboki"_cp));
  EXPECT_TRUE(dir.createDirectories("dane\\nowy\\GŁĘBOKI"_cp));  // already there
  EXPECT_FALSE(dir.createDirectories("Dane\\Plik.txt\\Pod"));     // a file is in the way
  EXPECT_EQ(tmp.snapshot(), (Tree{{"dane", "<dir>"},
                                  {"dane/Nowy", "<dir>"},
                                  {"dane/Nowy/Głęboki", "<dir>"},
                                  {"dane/plik.txt", ""}}));
}

// Each case starts from `files` on disk (every file holding its own name) and
// renames `from` to `to`; a failed rename must leave the tree as it was.
struct RenameCase {
  // Also becomes the test's name, so it must be unique and made of letters, digits or underscores.
  const char* name;
  // Native UTF-8 paths with forward slashes, unlike from and to, which are CP1250 with
  // backslashes.
  std::vector<const char*> files;
  std::string from, to;
  bool ok;
  Tree after;  // when ok
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

class Rename : public testing::TestWithParam<RenameCase> {};

// Lays out the case's files, renames with `rename` (given the folder) and
// checks the outcome.
void expectMove(const RenameCase& c, const std::function<bool(const fs::path&)>& rename) {
  TempFolder tmp;
  for (const char* file : c.files) tmp.touch(file);
  const Tree before = tmp.snapshot();
  // Where case is ignored by the file system, plik.txt and PLIK.TXT are one file and the snapshot
  // lacks the second name, so the case cannot be set up and is skipped.
  for (const char* file : c.files)
    if (!before.contains(file)) GTEST_SKIP() << "the file system keeps one name for all its letter cases";
  EXPECT_EQ(rename(tmp.path()), c.ok);
  // Contents are compared along with names, so this also tells which file ended up where.
  EXPECT_EQ(tmp.snapshot(), c.ok ? c.after : before);
}

TEST_P(Rename, BehavesLikeTheWindowsMove) {
  const RenameCase& c = GetParam();
  expectMove(c, [&](const fs::path& base) { return sys::Folder(base).renameFile(c.from, c.to); });
}

// In each expected tree the content is the old path: {"nowy.txt", "stary.txt"} means nowy.txt now
// holds what was created as stary.txt. The failing cases leave the tree empty, since expectMove
// then compares with the state before.
const RenameCase kRenames[] = {
    {"ToANewName", {"stary.txt"}, "STARY.TXT", "nowy.txt", true, {{"nowy.txt", "stary.txt"}}},
    {"WritesTheNewNameAsGiven",
     {"powrót.dje"},
     "powrÓt.dje"_cp,
     "powrÓt.bmp"_cp,
     true,
     {{"powrÓt.bmp", "powrót.dje"}}},
    {"ChangingOnlyTheCase", {"Plik.txt"}, "plik.txt", "PLIK.TXT", true, {{"PLIK.TXT", "Plik.txt"}}},
    {"ChangingTheCaseOfPolishLetters",
     {"łódź.txt"},
     "łódź.txt"_cp,
     "ŁÓDŹ.TXT"_cp,
     true,
     {{"ŁÓDŹ.TXT", "łódź.txt"}}},
    {"ToItsOwnName", {"Plik.txt"}, "Plik.txt", "Plik.txt", true, {{"Plik.txt", "Plik.txt"}}},
    {"IntoAFolderFoundIgnoringCase",
     {"a.txt", "dane/b.txt"},
     "a.txt",
     "DANE\\c.txt",
     true,
     {{"dane", "<dir>"}, {"dane/b.txt", "dane/b.txt"}, {"dane/c.txt", "a.txt"}}},
    {"AFolder",
     {"dane/b.txt"},
     "DANE",
     "Inne",
     true,
     {{"Inne", "<dir>"}, {"Inne/b.txt", "dane/b.txt"}}},
    {"FailsWhenTheSourceIsMissing", {"b.txt"}, "a.txt", "c.txt", false, {}},
    {"FailsWhenTheTargetExists", {"a.txt", "b.txt"}, "a.txt", "b.txt", false, {}},
    {"FailsWhenTheTargetExistsInOtherCase", {"a.txt", "B.txt"}, "a.txt", "b.TXT", false, {}},
    {"FailsWhenTheTargetIsAFolder", {"a.txt", "dane/x"}, "a.txt", "DANE", false, {}},
    {"FailsWhenTheTargetFolderIsMissing", {"a.txt"}, "a.txt", "Brak\\a.txt", false, {}},
    {"FailsWhenAnotherFileHasTheNameInOtherCase",
     {"plik.txt", "PLIK.TXT"},
     "plik.txt",
     "Plik.TXT",
     false,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Files, Rename, testing::ValuesIn(kRenames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The same moves through a listing of the folder, read once before the rename.
std::vector<RenameCase> inOneFolder(std::span<const RenameCase> cases) {
  // A listing covers a single folder, so cases with a backslash in either name are left out: the
  // move into DANE and the one into the missing Brak. AFolder stays, so a listing must be able to
  // rename folders too.
  std::vector<RenameCase> out;
  for (const RenameCase& c : cases)
    if (c.from.find('\\') == std::string::npos && c.to.find('\\') == std::string::npos) out.push_back(c);
  return out;
}

class ListedRename : public testing::TestWithParam<RenameCase> {};

TEST_P(ListedRename, BehavesLikeTheWindowsMove) {
  const RenameCase& c = GetParam();
  // The empty name lists the base folder itself.
  expectMove(c, [&](const fs::path& base) { return sys::Folder(base).list("").renameFile(c.from, c.to); });
}

INSTANTIATE_TEST_SUITE_P(Files, ListedRename, testing::ValuesIn(inOneFolder(kRenames)),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Files, AListingFollowsItsOwnRenames) {
  tmp.touch("Dane/a.txt");
  // One listing is kept for all the renames below, so each depends on the listing having noted the
  // one before.
  sys::ListedFolder folder = dir.list("DANE");
  EXPECT_TRUE(folder.renameFile("A.TXT", "b.txt"));
  EXPECT_FALSE(folder.renameFile("a.txt", "c.txt"));  // moved away already
  EXPECT_TRUE(folder.renameFile("B.txt", "ć.txt"_cp));
  EXPECT_TRUE(folder.renameFile("ć.txt"_cp, "Ć.TXT"_cp));  // a change of case only
  EXPECT_TRUE(folder.renameFile("ć.txt"_cp, "a.txt"));      // found under its new spelling
  // After four successful moves the file is back under its first name with its content unharmed.
  EXPECT_EQ(tmp.snapshot(), (Tree{{"Dane", "<dir>"}, {"Dane/a.txt", "Dane/a.txt"}}));
}

TEST_F(Files, AListingNeverReplacesAFileAddedAfterIt) {
  tmp.touch("a.txt");
  sys::ListedFolder folder = dir.list("");
  // Created after the listing was read, so the listing does not know it; the rename has to notice
  // it on the disk.
  tmp.touch("b.txt");
  EXPECT_FALSE(folder.renameFile("a.txt", "b.txt"));
  EXPECT_EQ(tmp.snapshot(), (Tree{{"a.txt", "a.txt"}, {"b.txt", "b.txt"}}));
}

TEST_F(Files, AListingOfAMissingFolderRenamesNothing) {
  // Listing a missing folder is no error in itself; the rename just finds no source. The base
  // folder is empty here, so the second call has none either.
  EXPECT_FALSE(dir.list("Brak").renameFile("a.txt", "b.txt"));
  EXPECT_FALSE(dir.list("").renameFile("Dane\\a.txt", "b.txt"));
}

}  // namespace
