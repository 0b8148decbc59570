// The installer's rules: the checks before copying, one file per tick, the
// uninstall entry and the package's removal.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/registry.h"
#include "platform/sys/shell.h"
#include "setup/common/layout.h"
#include "setup/common/list_file.h"
#include "setup/common/uninstall_entry.h"
#include "setup/installer/copier.h"
#include "setup/installer/copy_lists.h"
#include "setup/installer/package_removal.h"
#include "installer_fixture.h"

namespace {

using namespace installer_testing;

// Each listed pair takes one tick, so three pairs give three steps. The three folders in the loop
// at the end appear in neither list, so the copier has to make them itself.
TEST_F(Installer, DefaultFolderGetsEveryListedFileAndTheDataFolders) {
  setup::Copier copier(work(), kDefaultFolder, lists());
  const auto steps = runAll(copier);
  // Fatal on a mismatch, because the lines below index steps[1] and steps[2].
  ASSERT_EQ(steps.size(), 3u);
  // A step carries the source exactly as its list line spells it. This entry is absolute and its
  // neighbours are relative to the package, so both forms have to resolve to files under the same
  // folder.
  EXPECT_EQ(steps[1].source, "C:\\Trvl2\\Dane\\DATA\\Config.cfg");
  for (const auto& s : steps) EXPECT_FALSE(s.failed);
  EXPECT_FALSE(steps[1].last);
  EXPECT_TRUE(steps[2].last);
  EXPECT_EQ(read(installed() / "Trvl2"), "game");
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
  EXPECT_EQ(read(installed() / "DATA/images/Menu.djs"), "jpeg");
  for (const char* folder : {"DATA/Music", "DATA/Sounds", "DATA/Pomoc/DATA/img"})
    EXPECT_TRUE(fs::is_directory(installed() / folder)) << folder;
}

// The folder stays as given until copying begins. Targets are appended to it, and without the
// separator "C:\Gry\Tramvel" and "DATA" would run together into one name.
TEST_F(Installer, FolderFromTheBrowserGetsItsBackslashOnTheFirstTick) {
  setup::Copier copier(work(), "C:\\Gry\\Tramvel", lists());
  EXPECT_EQ(copier.folder(), "C:\\Gry\\Tramvel");
  copier.tick();
  EXPECT_EQ(copier.folder(), "C:\\Gry\\Tramvel\\");
  // One file was taken by the tick above, so this finishes the remaining two; Menu.djs is the
  // third and proves the corrected folder serves later files too.
  runAll(copier);
  EXPECT_TRUE(fs::exists(driveC() / "Gry/Tramvel/DATA/images/Menu.djs"));
}

TEST_F(Installer, ExistingFileIsOverwritten) {
  // Longer than the three bytes that replace it, so a copy that wrote over the start without
  // cutting the rest would leave a tail and fail the comparison.
  write(installed() / "DATA/Config.cfg", "old and longer content");
  setup::Copier copier(work(), kDefaultFolder, lists());
  runAll(copier);
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
}

// A failure is reported in the step and does not stop the copier: the count moves on, and the next
// tick copies Config.cfg as usual.
TEST_F(Installer, MissingSourceFailsThatFileOnly) {
  auto l = lists();
  l.sources[0] = "Dane\\NoSuchFile";
  setup::Copier copier(work(), kDefaultFolder, l);
  const auto first = copier.tick();
  EXPECT_TRUE(first.failed);
  EXPECT_EQ(copier.fileNo(), 1);  // counted, as the progress bar counts it
  EXPECT_FALSE(copier.tick().failed);
}

// Problems with the source name the package's path and all others name the target. An error with
// its own wording is told in words; one without it, such as EIO here, is shown by its number, 5.
TEST(CopyFailureMessage, SaysWhyAndNamesTheFileOnTheSecondLine) {
  using P = setup::CopyProblem;
  const struct {
    P problem;
    int error;
    const char* second;  // UTF-8
  } cases[] = {
      {P::writeFailed, ENOSPC, "Brak miejsca na dysku: C:\\Gry\\DATA\\intro.avi"},
      {P::writeFailed, EROFS, "Dysk docelowy jest tylko do odczytu: C:\\Gry\\DATA\\intro.avi"},
      {P::writeFailed, EACCES, "Brak uprawnień do zapisu: C:\\Gry\\DATA\\intro.avi"},
      {P::writeFailed, EIO, "Nie można zapisać pliku (błąd systemu 5): C:\\Gry\\DATA\\intro.avi"},
      {P::sourceMissing, 0, "Brak pliku w pakiecie instalacyjnym: Dane\\DATA\\intro.avi"},
      {P::sourceUnreadable, EIO, "Nie można odczytać pliku: Dane\\DATA\\intro.avi"},
      {P::targetOutside, 0, "Miejsce pliku wychodzi poza wybrany folder: C:\\Gry\\DATA\\intro.avi"},
      {P::writeFailed, EFBIG, "Plik jest za duży dla dysku docelowego: C:\\Gry\\DATA\\intro.avi"},
      {P::writeFailed, ENAMETOOLONG, "Nazwa pliku lub folderu jest za długa: C:\\Gry\\DATA\\intro.avi"},
      {P::folderFailed, ENOTDIR, "Część ścieżki jest plikiem, a nie folderem: C:\\Gry\\DATA\\intro.avi"},
      {P::folderFailed, EEXIST, "W miejscu folderu jest coś innego niż folder: C:\\Gry\\DATA\\intro.avi"},
      {P::folderFailed, EIO, "Nie można utworzyć folderu (błąd systemu 5): C:\\Gry\\DATA\\intro.avi"},
      {P::folderOutside, 0, "Folder prowadzi poza wybrany folder: C:\\Gry\\DATA\\intro.avi"},
  };
  for (const auto& c : cases) {
    // The braces fill Step by position, so reordering its fields would change what is built here.
    // The two paths differ in how they begin, which lets each row prove which of them the message
    // picked.
    setup::Copier::Step step{"Dane\\DATA\\intro.avi", "C:\\Gry\\DATA\\intro.avi", true, false, c.problem, c.error};
    // The message is made in code page 1250 while the literals here are UTF-8, so it is converted
    // before comparing; otherwise every Polish letter would differ.
    EXPECT_EQ(sys::cp1250::toUtf8(setup::copyFailureMessage(step)),
              std::string("BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n") + c.second);
  }
}

// The last flag marks the position in the list, not success. A caller waiting for it would
// otherwise never learn that copying is over when the final file fails.
TEST_F(Installer, FailureOfTheLastFileStillEndsTheCopying) {
  auto l = lists();
  l.sources[2] = "Dane\\NoSuchFile";
  setup::Copier copier(work(), kDefaultFolder, l);
  const auto steps = runAll(copier);
  EXPECT_TRUE(steps[2].failed);
  EXPECT_TRUE(steps[2].last);
}

// One set of lists and the text expected in the refusal. The name also becomes part of the test's
// name, so it must be unique and hold only letters and digits.
struct ReadinessCase {
  const char* name;
  std::string folder;
  std::vector<std::string> sources;
  std::vector<std::string> targets;
  std::string mentions;  // UTF-8; empty when copying may start
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of the type; failures
// then show the case's name instead of raw bytes.
void PrintTo(const ReadinessCase& c, std::ostream* os) { *os << c.name; }

class Readiness : public testing::TestWithParam<ReadinessCase> {};

TEST_P(Readiness, TellsWhatIsWrongBeforeAnyCopy) {
  const auto& c = GetParam();
  // The inner braces build the CopyLists from the two columns, sources first; swapping them would
  // reverse the counts in the DifferentLengths message.
  const std::string why = sys::cp1250::toUtf8(setup::whyCopyingCannotStart(c.folder, {c.sources, c.targets}));
  if (c.mentions.empty())
    EXPECT_EQ(why, "");
  else
    EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
}

// Nothing creates the sources a and b, yet Ready passes: this check judges the folder and the
// lists, and a missing source shows up later, at its own tick. Lines are counted from 1, so the
// bad target at index 1 is reported as "Wiersz 2". From the default folder, "..\..\x" climbs two
// levels to C:\x, outside the chosen folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, Readiness,
    testing::Values(
        ReadinessCase{"Ready", kDefaultFolder, {"a", "b"}, {"A", "DATA\\B"}, ""},
        ReadinessCase{"EmptyCopyList", kDefaultFolder, {}, {}, "jest pusta"},
        ReadinessCase{"DifferentLengths", kDefaultFolder, {"a", "b"}, {"A"}, "Pliki.txt ma 2 wierszy, a PlikiToCopy.txt 1"},
        ReadinessCase{"AbsoluteTarget", kDefaultFolder, {"a", "b"}, {"A", "C:\\Windows\\x"}, "Wiersz 2 pliku PlikiToCopy.txt"},
        ReadinessCase{"ClimbingTarget", kDefaultFolder, {"a"}, {"..\\..\\x"}, "wychodzi poza wybrany folder"},
        ReadinessCase{"EmptyTargetLine", kDefaultFolder, {"a", "b"}, {"A", ""}, "nie wskazuje żadnego pliku"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user typed and the text expected in the refusal. The field is UTF-8 here and is
// converted to code page 1250 before the call.
struct FolderFieldCase {
  const char* name;
  std::string field;
  std::string mentions;  // UTF-8; empty when the folder is taken
};
void PrintTo(const FolderFieldCase& c, std::ostream* os) { *os << c.name; }

class FolderField : public testing::TestWithParam<FolderFieldCase> {};

// Only a full path, a drive letter and its root, says where the game goes; any
// other folder would be taken from wherever the installer runs.
TEST_P(FolderField, IsTakenOnlyAsAFullPathWithADrive) {
  const auto& c = GetParam();
  const std::string why = sys::cp1250::toUtf8(setup::whyFolderIsRefused(sys::cp1250::fromUtf8(c.field)));
  if (c.mentions.empty())
    EXPECT_EQ(why, "");
  else
    EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
  // The readiness checks refuse the same folders, whatever the lists.
  EXPECT_EQ(setup::whyCopyingCannotStart(sys::cp1250::fromUtf8(c.field), {{"a"}, {"A"}}).empty(), c.mentions.empty());
}

// Blank text counts as nothing chosen, but a space before a drive is not trimmed away and makes
// the path invalid. "C:Gry" has a drive and no root, so Windows would resolve it against that
// drive's current folder. A network share is a full path to Windows, yet it is refused for lack of
// a drive letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderField,
    testing::Values(FolderFieldCase{"Default", kDefaultFolder, ""},
                    FolderFieldCase{"NoTrailingBackslash", "C:\\Gry\\Tramvel", ""},
                    FolderFieldCase{"LowerCaseDrive", "d:\\gry", ""},
                    FolderFieldCase{"ForwardSlashes", "E:/Gry/Tramvel 2.0", ""},
                    FolderFieldCase{"DriveRoot", "C:\\", ""},
                    FolderFieldCase{"PolishName", "C:\\Gry\\Łamigłówki", ""},
                    FolderFieldCase{"Empty", "", "Nie wybrano folderu docelowego"},
                    FolderFieldCase{"Blank", " \t ", "Nie wybrano folderu docelowego"},
                    FolderFieldCase{"BareName", "Tramvel", "Folder \"Tramvel\" nie jest pełną ścieżką"},
                    FolderFieldCase{"RelativePath", "Gry\\Trvl2", "Folder \"Gry\\Trvl2\" nie jest pełną ścieżką"},
                    FolderFieldCase{"Dot", ".\\x", "nie jest pełną ścieżką"},
                    FolderFieldCase{"DotDot", "..\\x", "nie jest pełną ścieżką"},
                    FolderFieldCase{"RootWithoutDrive", "\\x", "nie jest pełną ścieżką"},
                    FolderFieldCase{"SlashWithoutDrive", "/Gry/Tramvel", "nie jest pełną ścieżką"},
                    FolderFieldCase{"DriveWithoutRoot", "C:Gry", "nie jest pełną ścieżką"},
                    FolderFieldCase{"DriveAlone", "C:", "nie jest pełną ścieżką"},
                    FolderFieldCase{"DigitForDrive", "1:\\Gry", "nie jest pełną ścieżką"},
                    FolderFieldCase{"SpaceBeforeDrive", " C:\\Gry", "nie jest pełną ścieżką"},
                    FolderFieldCase{"UncShare", "\\\\serwer\\gry", "nie jest pełną ścieżką"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Installer, ListsAreReadFromThePackageFolder) {
  write(package() / "Pliki.txt", "Dane\\Trvl2\r\nDane\\DATA\\Config.cfg\r\n");
  // Lines here end in a lone carriage return, unlike the first list. Both endings must split the
  // same way, and the final one must not add an empty entry, or the lists would differ in length.
  write(package() / "PlikiToCopy.txt", "Trvl2\rDATA\\Config.cfg\r");
  const auto loaded = setup::loadCopyLists(sys::Folder(root.path()));  // any working folder
  EXPECT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.lists.sources, (std::vector<std::string>{"Dane\\Trvl2", "Dane\\DATA\\Config.cfg"}));
  EXPECT_EQ(loaded.lists.targets, (std::vector<std::string>{"Trvl2", "DATA\\Config.cfg"}));
}

// Only one of the two lists is written, and the error must give the full path of the absent one.
TEST_F(Installer, MissingListIsNamed) {
  write(package() / "Pliki.txt", "a\r\n");
  const auto loaded = setup::loadCopyLists(work());
  EXPECT_NE(loaded.error.find("C:\\Trvl2\\PlikiToCopy.txt"), std::string::npos);
}

// The four values the uninstaller relies on, and what the list of installed
// programs shows beside the name; removing the entry takes all of them.
TEST_F(Installer, UninstallEntryHoldsItsTenValues) {
  sys::Registry machine(sys::Hive::LocalMachine);
  // One byte over 5 MiB, to show which way the size is rounded: EstimatedSize is in kilobytes, and
  // 5 * 1024 * 1024 + 1 bytes must give 5121, not 5120.
  setup::writeUninstallEntry(machine, kDefaultFolder, 5 * 1024 * 1024 + 1);
  const std::string folder = kDefaultFolder;
  struct Text {
    const char* name;
    std::string value;
  };
  // The folder already ends in a backslash, so file names are appended to it directly.
  for (const Text& v : std::initializer_list<Text>{
           {"DisplayName", "Tramvel 2.0"},
           {"UninstallString", folder + sys::programFileName("Uninstall")},
           {"Source", folder},
           // A program's icon is its resource 0; a picture has no index.
           {"DisplayIcon", folder + sys::iconFileName("Trvl2") +
                               (sys::iconFileName("Trvl2") == sys::programFileName("Trvl2") ? ",0" : "")},
           {"DisplayVersion", "2.0"},
           {"Publisher", "ZEFT"},
           {"InstallLocation", folder},
       })
    EXPECT_EQ(machine.readString(setup::kUninstallKey, v.name), v.value) << v.name;
  struct Number {
    const char* name;
    std::uint32_t value;
  };
  // A number as this platform's registry stores it, from a key of its own.
  const auto dword = [&](std::uint32_t value) {
    // Writes the number under a scratch key, reads back its stored form and deletes the key, so
    // the comparison below assumes nothing about how the platform lays out a number.
    return machine.update([&](sys::RegistryHive& hive) {
      auto probe = hive.openKey("SOFTWARE\\TrvlTestProbe", true);
      probe->writeInteger("n", value);
      auto data = probe->readData("n");
      hive.deleteKey("SOFTWARE\\TrvlTestProbe");
      return data;
    });
  };
  for (const Number& v : std::initializer_list<Number>{
           {"Install", 1}, {"EstimatedSize", 5 * 1024 + 1}, {"NoModify", 1}, {"NoRepair", 1}})
    EXPECT_EQ(machine.update([&](sys::RegistryHive& hive) {
      const auto key = hive.openKey(setup::kUninstallKey, false);
      // An absent key yields nullopt, which shows up as a failed comparison instead of a null
      // dereference.
      return key ? key->readData(v.name) : std::nullopt;
    }), dword(v.value)) << v.name;
  EXPECT_EQ(setup::readInstallSource(machine), kDefaultFolder);

  EXPECT_TRUE(setup::removeUninstallEntry(machine));
  // The key itself must be gone, not just emptied of its values.
  EXPECT_FALSE(machine.update([](sys::RegistryHive& hive) { return hive.keyExists(setup::kUninstallKey); }));
}

// The size the entry names is that of the files the lists placed, each once,
// whatever else lies in the folder chosen.
TEST_F(Installer, InstalledSizeCountsTheCopiedFilesOnce) {
  // Replaces the fixture's three bytes. The total expected is 4 + 3000 + 4 = 3008; counting the
  // repeated line twice would give 6008, and measuring the whole folder would add the other
  // player's 100000.
  write(package() / "Dane/DATA/Config.cfg", std::string(3000, 'c'));
  write(installed() / "DATA/other player's file", std::string(100000, 'x'));
  auto l = lists();
  l.sources.push_back("Dane\\DATA\\Config.cfg");
  l.targets.push_back("DATA\\Config.cfg");  // listed twice, installed once
  setup::Copier copier(work(), kDefaultFolder, l);
  EXPECT_EQ(copier.installedBytes(), 0u);
  runAll(copier);
  EXPECT_EQ(copier.installedBytes(), std::string("game").size() + 3000 + std::string("jpeg").size());
}

// Listed paths may be absolute or relative to the package, and each is deleted only if it lies
// inside it. Thumbs.db files go without being listed, since they would keep otherwise empty
// folders alive.
TEST_F(Installer, PackageRemovesItselfButNothingElse) {
  write(package() / "Pliki.txt", "x");
  write(package() / "Dane/DATA/Thumbs.db", "cache");
  write(package() / "Dane/DATA/Sounds/Thumbs.db", "cache");
  fs::create_directories(package() / "Dane/DATA/Pomoc/DATA/img");
  write(driveC() / "other.txt", "other");
  // Three lines point inside the package. The next three lead outside by an absolute path, by
  // climbing and by the test's real disk path, and must be ignored, as must the blank line.
  write(package() / "PlikiToDelete.txt",
        "C:\\Trvl2\\Pliki.txt\r\nDane\\Trvl2\r\nC:\\Trvl2\\Dane\\DATA\\Config.cfg\r\n"
        "C:\\other.txt\r\n..\\other.txt\r\n" +
            (root.path() / "outside/keep.txt").string() + "\r\n\r\n");
  setup::removePackage(work());
  EXPECT_FALSE(fs::exists(package() / "Pliki.txt"));
  EXPECT_FALSE(fs::exists(package() / "Dane/Trvl2"));
  EXPECT_FALSE(fs::exists(package() / "Dane/DATA/Thumbs.db"));
  EXPECT_FALSE(fs::exists(package() / "Dane/DATA/Pomoc"));  // emptied folders go
  EXPECT_TRUE(fs::exists(package() / "Dane/DATA/images/Menu.djs"));  // not listed: it and its folders stay
  EXPECT_TRUE(fs::exists(package() / "Dane/DATA/images"));
  EXPECT_EQ(read(driveC() / "other.txt"), "other");
  EXPECT_EQ(read(root.path() / "outside/keep.txt"), "keep");
}

// "C:\Trvl2" is also the beginning of "C:\Trvl2x", so comparing plain text prefixes would take the
// neighbour for part of the package. The climbing line reaches the same file and must be refused
// too.
TEST_F(Installer, PackageRemovalStaysOutOfFoldersThatOnlyShareItsName) {
  write(driveC() / "Trvl2x/keep.txt", "keep");
  write(package() / "PlikiToDelete.txt", "C:\\Trvl2x\\keep.txt\r\n..\\Trvl2x\\keep.txt\r\n");
  setup::removePackage(work());
  EXPECT_EQ(read(driveC() / "Trvl2x/keep.txt"), "keep");
}

// The three lines cover every file the fixture puts under Dane. Once they are deleted, images,
// DATA and Dane each become empty in turn, so folders have to be removed from the deepest up.
TEST_F(Installer, FullyListedPackageLeavesNoDaneFolder) {
  write(package() / "PlikiToDelete.txt",
        "C:\\Trvl2\\Dane\\Trvl2\r\nC:\\Trvl2\\Dane\\DATA\\Config.cfg\r\nC:\\Trvl2\\Dane\\DATA\\images\\Menu.djs\r\n");
  setup::removePackage(work());
  EXPECT_FALSE(fs::exists(package() / "Dane"));
}

}  // namespace
