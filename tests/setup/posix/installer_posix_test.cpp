// The installer where only Linux can make the trouble or read the result:
// a disk that fills up (a file size limit), links in the installation's
// place, the machine's hive as its file, and the executable bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/registry.h"
#include "setup/common/uninstall_entry.h"
#include "setup/installer/package_removal.h"
#include "setup/installer_fixture.h"
#include "sys/file_size_limit.h"

namespace {

using namespace installer_testing;

TEST_F(Installer, TheCopiedProgramCanBeRun) {
  setup::Copier copier(work(), kDefaultFolder, lists());
  runAll(copier);
  EXPECT_TRUE((fs::status(installed() / "Trvl2").permissions() & fs::perms::owner_exec) != fs::perms::none);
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

// Every entry below `folder`, by its path inside it.
std::vector<std::string> treeOf(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries.push_back(fs::relative(entry.path(), folder).string());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Every folder the installer makes lies inside the chosen folder on disk: a
// data folder that is a link elsewhere gets nothing made in it, the first
// tick fails naming it, and no file goes through it: whatever the link leads
// to stays as it was, also a folder that does not exist yet.
TEST_F(Installer, DataFolderLinkLeadingOutsideGetsNoFolderMadeInIt) {
  const struct {
    const char* link;    // in the installation
    const char* leadsTo; // below outside/
    const char* named;   // the folder the message names
  } cases[] = {
      {"DATA", "", "DATA"},
      {"DATA", "not yet", "DATA"},
      {"DATA/Pomoc", "", "DATA\\Pomoc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.link) + " -> outside/" + c.leadsTo);
    fs::remove_all(installed());
    fs::create_directories((installed() / c.link).parent_path());
    fs::create_directory_symlink(root.path() / "outside" / c.leadsTo, installed() / c.link);
    const auto before = treeOf(root.path() / "outside");
    setup::Copier copier(work(), kDefaultFolder, lists());
    const auto steps = runAll(copier);
    EXPECT_EQ(treeOf(root.path() / "outside"), before);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].problem, setup::CopyProblem::folderOutside);
    EXPECT_EQ(sys::cp1250::toUtf8(setup::copyFailureMessage(steps[0])),
              std::string("BŁĄD PODCZAS INSTALOWANIA PLIKÓW\nFolder prowadzi poza wybrany folder: ") + kDefaultFolder +
                  c.named);
  }
}

// What stands in the way of a folder or a file is said in words, not as the
// system's number.
TEST_F(Installer, WhatStandsInTheWayIsSaidInWords) {
  const std::string longName(300, 'a');
  std::string deepFolder = "C:\\";
  for (int i = 0; i < 20; ++i) deepFolder += std::string(250, 'd') + "\\";
  const struct {
    const char* name;
    std::string folderField;
    std::string target;  // the first file's target line
    const char* says;    // UTF-8
  } cases[] = {
      {"the chosen folder is a file", "C:\\Gry\\", "Trvl2", "Część ścieżki jest plikiem, a nie folderem: C:\\Gry\\DATA"},
      {"a file in the data folder's place", "C:\\Inna\\", "Trvl2", "Część ścieżki jest plikiem, a nie folderem: C:\\Inna\\DATA"},
      {"a folder name too long", "C:\\" + longName + "\\", "Trvl2", "Nazwa pliku lub folderu jest za długa: C:\\aaa"},
      {"a folder path too long", deepFolder, "Trvl2", "Nazwa pliku lub folderu jest za długa: C:\\ddd"},
      {"a file name too long", kDefaultFolder, "DATA\\" + longName, "Nazwa pliku lub folderu jest za długa: C:\\Program"},
      {"a folder name too long below", kDefaultFolder, longName + "\\x", "Nazwa pliku lub folderu jest za długa: C:\\Program"},
  };
  write(driveC() / "Gry", "a file");
  write(driveC() / "Inna/DATA", "a file");
  for (const auto& c : cases) {
    auto l = lists();
    l.targets[0] = c.target;
    setup::Copier copier(work(), c.folderField, l);
    const auto step = copier.tick();
    EXPECT_TRUE(step.failed) << c.name;
    const std::string message = sys::cp1250::toUtf8(setup::copyFailureMessage(step));
    EXPECT_TRUE(message.starts_with(std::string("BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n") + c.says)) << c.name << ": " << message;
  }
}

TEST_F(Installer, UninstallEntryIsWrittenToTheMachinesHiveFile) {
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

}  // namespace
