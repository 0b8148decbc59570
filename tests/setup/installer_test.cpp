// The installer's rules: the checks before copying, one file per tick, the
// uninstall entry and the package's removal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/registry.h"
#include "setup/common/list_file.h"
#include "setup/common/uninstall_entry.h"
#include "setup/installer/copier.h"
#include "setup/installer/copy_lists.h"
#include "setup/installer/package_removal.h"
#include "setup_fixture.h"
#include "sys/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultFolder = "C:\\Program Files\\Tramvel 2.0\\";

class Installer : public setup_test::SetupFixture {
 protected:
  void SetUp() override {
    write(package() / "Dane/Trvl2", "game");
    write(package() / "Dane/DATA/Config.cfg", "1\r\n");
    write(package() / "Dane/DATA/images/Menu.djs", "jpeg");
    fs::permissions(package() / "Dane/Trvl2", fs::perms::owner_all);
  }
  fs::path package() const { return driveC() / "Trvl2"; }
  fs::path installed() const { return driveC() / "Program Files" / "Tramvel 2.0"; }
  sys::Folder work() const { return sys::Folder(package()); }

  setup::CopyLists lists() const {
    return {{"Dane\\Trvl2", "C:\\Trvl2\\Dane\\DATA\\Config.cfg", "Dane\\DATA\\images\\Menu.djs"},
            {"Trvl2", "DATA\\Config.cfg", "DATA\\images\\Menu.djs"}};
  }

  // Runs every tick; returns the steps.
  static std::vector<setup::Copier::Step> runAll(setup::Copier& copier) {
    std::vector<setup::Copier::Step> steps;
    while (!copier.done()) steps.push_back(copier.tick());
    return steps;
  }
};

TEST_F(Installer, DefaultFolderGetsEveryListedFileAndTheDataFolders) {
  setup::Copier copier(work(), kDefaultFolder, lists());
  const auto steps = runAll(copier);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].source, "C:\\Trvl2\\Dane\\DATA\\Config.cfg");
  for (const auto& s : steps) EXPECT_FALSE(s.failed);
  EXPECT_FALSE(steps[1].last);
  EXPECT_TRUE(steps[2].last);
  EXPECT_EQ(read(installed() / "Trvl2"), "game");
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
  EXPECT_EQ(read(installed() / "DATA/images/Menu.djs"), "jpeg");
  for (const char* folder : {"DATA/Music", "DATA/Sounds", "DATA/Pomoc/DATA/img"})
    EXPECT_TRUE(fs::is_directory(installed() / folder)) << folder;
  EXPECT_TRUE((fs::status(installed() / "Trvl2").permissions() & fs::perms::owner_exec) != fs::perms::none);
}

TEST_F(Installer, FolderFromTheBrowserGetsItsBackslashOnTheFirstTick) {
  setup::Copier copier(work(), "C:\\Gry\\Tramvel", lists());
  EXPECT_EQ(copier.folder(), "C:\\Gry\\Tramvel");
  copier.tick();
  EXPECT_EQ(copier.folder(), "C:\\Gry\\Tramvel\\");
  runAll(copier);
  EXPECT_TRUE(fs::exists(driveC() / "Gry/Tramvel/DATA/images/Menu.djs"));
}

TEST_F(Installer, ExistingFileIsOverwritten) {
  write(installed() / "DATA/Config.cfg", "old and longer content");
  setup::Copier copier(work(), kDefaultFolder, lists());
  runAll(copier);
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
}

TEST_F(Installer, MissingSourceFailsThatFileOnly) {
  auto l = lists();
  l.sources[0] = "Dane\\NoSuchFile";
  setup::Copier copier(work(), kDefaultFolder, l);
  const auto first = copier.tick();
  EXPECT_TRUE(first.failed);
  EXPECT_EQ(copier.fileNo(), 1);  // counted, as the progress bar counts it
  EXPECT_FALSE(copier.tick().failed);
}

// The disk fills up while the game's program is copied: no half of it stays
// behind, the files that fit are copied, and the player learns why and which.
TEST_F(Installer, FullDiskLeavesNoHalfCopiedFileAndSaysWhyAndWhich) {
  write(package() / "Dane/Trvl2", std::string(256 * 1024, 'g'));
  setup::Copier copier(work(), kDefaultFolder, lists());
  std::vector<setup::Copier::Step> steps;
  {
    const testing_sys::FileSizeLimit full(64 * 1024);
    steps = runAll(copier);
  }
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(steps[0].failed);
  EXPECT_FALSE(steps[1].failed || steps[2].failed);
  std::vector<std::string> top;  // nothing but the data folder: no part of Trvl2 under any name
  for (const auto& entry : fs::directory_iterator(installed())) top.push_back(entry.path().filename().string());
  EXPECT_EQ(top, std::vector<std::string>{"DATA"});
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
  EXPECT_EQ(sys::cp1250::toUtf8(setup::copyFailureMessage(steps[0])),
            "BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n"
            "Plik jest za duży dla dysku docelowego: C:\\Program Files\\Tramvel 2.0\\Trvl2");
}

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
  };
  for (const auto& c : cases) {
    setup::Copier::Step step{"Dane\\DATA\\intro.avi", "C:\\Gry\\DATA\\intro.avi", true, false, c.problem, c.error};
    EXPECT_EQ(sys::cp1250::toUtf8(setup::copyFailureMessage(step)),
              std::string("BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n") + c.second);
  }
}

TEST_F(Installer, FailureOfTheLastFileStillEndsTheCopying) {
  auto l = lists();
  l.sources[2] = "Dane\\NoSuchFile";
  setup::Copier copier(work(), kDefaultFolder, l);
  const auto steps = runAll(copier);
  EXPECT_TRUE(steps[2].failed);
  EXPECT_TRUE(steps[2].last);
}

TEST_F(Installer, LinkInATargetsPlaceIsReplacedNotWrittenThrough) {
  fs::create_directories(installed() / "DATA");
  fs::create_symlink(root.path() / "outside/keep.txt", installed() / "DATA/Config.cfg");
  setup::Copier copier(work(), kDefaultFolder, lists());
  runAll(copier);
  EXPECT_EQ(read(root.path() / "outside/keep.txt"), "keep");
  EXPECT_FALSE(fs::is_symlink(installed() / "DATA/Config.cfg"));
  EXPECT_EQ(read(installed() / "DATA/Config.cfg"), "1\r\n");
}

TEST_F(Installer, FolderLinkLeadingOutsideTakesNoFile) {
  fs::create_directories(installed() / "DATA");
  fs::create_directory_symlink(root.path() / "outside", installed() / "DATA/images");
  setup::Copier copier(work(), kDefaultFolder, lists());
  const auto steps = runAll(copier);
  EXPECT_TRUE(steps[2].failed);
  EXPECT_FALSE(fs::exists(root.path() / "outside/Menu.djs"));
}

struct ReadinessCase {
  const char* name;
  std::string folder;
  std::vector<std::string> sources;
  std::vector<std::string> targets;
  std::string mentions;  // UTF-8; empty when copying may start
};

class Readiness : public testing::TestWithParam<ReadinessCase> {};

TEST_P(Readiness, TellsWhatIsWrongBeforeAnyCopy) {
  const auto& c = GetParam();
  const std::string why = sys::cp1250::toUtf8(setup::whyCopyingCannotStart(c.folder, {c.sources, c.targets}));
  if (c.mentions.empty())
    EXPECT_EQ(why, "");
  else
    EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
}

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

struct FolderFieldCase {
  const char* name;
  std::string field;
  std::string mentions;  // UTF-8; empty when the folder is taken
};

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
  write(package() / "PlikiToCopy.txt", "Trvl2\rDATA\\Config.cfg\r");
  const auto loaded = setup::loadCopyLists(sys::Folder(root.path()));  // any working folder
  EXPECT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.lists.sources, (std::vector<std::string>{"Dane\\Trvl2", "Dane\\DATA\\Config.cfg"}));
  EXPECT_EQ(loaded.lists.targets, (std::vector<std::string>{"Trvl2", "DATA\\Config.cfg"}));
}

TEST_F(Installer, MissingListIsNamed) {
  write(package() / "Pliki.txt", "a\r\n");
  const auto loaded = setup::loadCopyLists(work());
  EXPECT_NE(loaded.error.find("C:\\Trvl2\\PlikiToCopy.txt"), std::string::npos);
}

TEST_F(Installer, UninstallEntryHoldsItsFourValues) {
  sys::Registry machine(sys::Hive::LocalMachine);
  setup::writeUninstallEntry(machine, kDefaultFolder);
  const std::string hive = read(machineFolder() / "system.reg");
  EXPECT_NE(hive.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tramvel 2]\n"
                      "\"DisplayName\"=\"Tramvel 2.0\"\n"
                      "\"UninstallString\"=\"C:\\\\Program Files\\\\Tramvel 2.0\\\\Uninstall\"\n"
                      "\"Source\"=\"C:\\\\Program Files\\\\Tramvel 2.0\\\\\"\n"
                      "\"Install\"=dword:00000001\n"),
            std::string::npos)
      << hive;
  EXPECT_EQ(setup::readInstallSource(machine), kDefaultFolder);
}

TEST_F(Installer, UninstallEntryThatCannotBeWrittenIsAnError) {
  // A registry folder that is a file can hold no hive, whoever runs the test.
  write(root.path() / "blocked", "not a folder");
  sys::Registry machine(sys::Hive::LocalMachine, root.path() / "blocked");
  EXPECT_THROW(setup::writeUninstallEntry(machine, kDefaultFolder), sys::RegistryError);
  EXPECT_EQ(read(root.path() / "blocked"), "not a folder");
}

// A user without the administrator's rights cannot write the machine's hive:
// the entry goes to the user's own, the uninstaller finds it there, and the
// reason is handed back for the message. Neither writable is still an error.
TEST_F(Installer, UninstallEntryFallsBackToTheUsersHive) {
  write(root.path() / "blocked", "not a folder");
  sys::Registry machine(sys::Hive::LocalMachine, root.path() / "blocked");
  sys::Registry user(sys::Hive::CurrentUser, root.path() / "user");
  const auto refused = setup::writeUninstallEntryOrFallBack(machine, user, kDefaultFolder);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->empty());
  EXPECT_EQ(setup::readInstallSource(user), kDefaultFolder);
  EXPECT_EQ(setup::hiveWithEntry(machine, user), sys::Hive::CurrentUser);
  EXPECT_TRUE(setup::removeUninstallEntry(user));
  EXPECT_EQ(setup::hiveWithEntry(machine, user), sys::Hive::LocalMachine);

  sys::Registry writable(sys::Hive::LocalMachine, root.path() / "machine");
  EXPECT_EQ(setup::writeUninstallEntryOrFallBack(writable, user, kDefaultFolder), std::nullopt);
  EXPECT_EQ(setup::readInstallSource(user), "");
  EXPECT_EQ(setup::hiveWithEntry(writable, user), sys::Hive::LocalMachine);

  sys::Registry alsoBlocked(sys::Hive::CurrentUser, root.path() / "blocked");
  EXPECT_THROW(setup::writeUninstallEntryOrFallBack(machine, alsoBlocked, kDefaultFolder), sys::RegistryError);
}

TEST_F(Installer, PackageRemovesItselfButNothingElse) {
  write(package() / "Pliki.txt", "x");
  write(package() / "Dane/DATA/Thumbs.db", "cache");
  write(package() / "Dane/DATA/Sounds/Thumbs.db", "cache");
  fs::create_directories(package() / "Dane/DATA/Pomoc/DATA/img");
  write(driveC() / "other.txt", "other");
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

TEST_F(Installer, PackageRemovalStaysOutOfFoldersThatOnlyShareItsName) {
  write(driveC() / "Trvl2x/keep.txt", "keep");
  write(package() / "PlikiToDelete.txt", "C:\\Trvl2x\\keep.txt\r\n..\\Trvl2x\\keep.txt\r\n");
  setup::removePackage(work());
  EXPECT_EQ(read(driveC() / "Trvl2x/keep.txt"), "keep");
}

TEST_F(Installer, PackageRemovalFollowsNoDataFolderLinkOutside) {
  write(root.path() / "outside/Thumbs.db", "keep");
  fs::create_directories(root.path() / "outside/Sounds");
  fs::remove_all(package() / "Dane/DATA");
  fs::create_directory_symlink(root.path() / "outside", package() / "Dane/DATA");
  write(package() / "PlikiToDelete.txt", "");
  setup::removePackage(work());
  EXPECT_EQ(read(root.path() / "outside/Thumbs.db"), "keep");
  EXPECT_TRUE(fs::is_directory(root.path() / "outside/Sounds"));
}

TEST_F(Installer, FullyListedPackageLeavesNoDaneFolder) {
  write(package() / "PlikiToDelete.txt",
        "C:\\Trvl2\\Dane\\Trvl2\r\nC:\\Trvl2\\Dane\\DATA\\Config.cfg\r\nC:\\Trvl2\\Dane\\DATA\\images\\Menu.djs\r\n");
  setup::removePackage(work());
  EXPECT_FALSE(fs::exists(package() / "Dane"));
}

}  // namespace
