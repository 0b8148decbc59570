// The uninstaller's rules: finding the installation, the game not running and
// the list read before the entry goes, the entry removed before any file, one
// file per tick, and nothing deleted outside the installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/registry.h"
#include "platform/sys/shell.h"
#include "setup/common/launchers.h"
#include "setup/common/layout.h"
#include "setup/common/uninstall_entry.h"
#include "setup/uninstaller/remover.h"
#include "uninstaller_fixture.h"

namespace {

using namespace uninstaller_testing;

// Takes setup::Remover through its calls in order: start finds the installation by the registry
// entry or else by the folder passed to it, and refuses while the game runs or the list is
// unusable; tick then deals with one listed file, and runAll repeats it until done and calls
// finish. The fixture lays out the same small installation before each test, but without an entry,
// so tests that need one call registerInstallation first.
TEST_F(Uninstaller, RemovesTheEntryBeforeAnyFileAndThenEveryListedFile) {
  registerInstallation();
  // A value in the user's own hive, read again at the end to show that the removal leaves it
  // alone.
  user.writeString("Software\\ZEFT\\2.0\\1", "1a", "Anonim");
  setup::Remover remover;
  ASSERT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::ready);
  EXPECT_EQ(remover.installDir(), kFolder);
  EXPECT_FALSE(machine.keyExists(setup::kUninstallKey));
  // The parent key also holds the entries of other programs, so only the key below it may go.
  EXPECT_TRUE(machine.keyExists(setup::kUninstallParent));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));  // nothing deleted yet
  EXPECT_EQ(remover.count(), 3);

  const auto first = remover.tick();
  // The installation folder ends in a backslash, so the listed line can be appended directly.
  EXPECT_EQ(first.shown, std::string(kFolder) + "Trvl2");
  EXPECT_FALSE(fs::exists(installed() / "Trvl2"));
  int failures = 0;
  runAll(remover, &failures);
  EXPECT_EQ(failures, 0);
  // DATA goes as a whole, including the empty Pomoc folders that no line of the list names.
  EXPECT_FALSE(fs::exists(installed() / "DATA"));
  // The uninstaller and its list stay, and so does their folder.
  EXPECT_EQ(namesIn(installed()), (std::vector<std::string>{"Files.uni", "Uninstall"}));
  EXPECT_EQ(remover.report(), "");
  EXPECT_EQ(user.readString("Software\\ZEFT\\2.0\\1", "1a"), "Anonim");
}

// Folders go only when empty. The unlisted picture keeps images, and with it DATA, in place.
TEST_F(Uninstaller, DataFolderHoldingAnUnlistedFileStays) {
  registerInstallation();
  write(installed() / "DATA/images/mine.bmp", "player's own");
  setup::Remover remover;
  remover.start(machine, root.path());
  runAll(remover);
  EXPECT_EQ(read(installed() / "DATA/images/mine.bmp"), "player's own");
  EXPECT_FALSE(fs::exists(installed() / "DATA/Music"));
}

// Neither Thumbs.db is listed, yet unlike a player's file they do not keep their folders.
TEST_F(Uninstaller, ThumbnailCachesGoWithTheFolders) {
  registerInstallation();
  write(installed() / "DATA/Thumbs.db", "c");
  write(installed() / "DATA/images/Thumbs.db", "c");
  setup::Remover remover;
  remover.start(machine, root.path());
  runAll(remover);
  EXPECT_FALSE(fs::exists(installed() / "DATA"));
}

// Trvl2 is the first line of the list, so a single tick reaches it; the file number still advances
// to 1.
TEST_F(Uninstaller, FileAlreadyGoneCountsAsRemoved) {
  registerInstallation();
  fs::remove(installed() / "Trvl2");
  setup::Remover remover;
  remover.start(machine, root.path());
  EXPECT_FALSE(remover.tick().failed);
  EXPECT_EQ(remover.fileNo(), 1);
}

TEST_F(Uninstaller, FailureOfTheLastFileStillFinishes) {
  registerInstallation();
  list("DATA\\Config.cfg\r\nDATA\\images\r\n");  // a folder, which no file deletion removes
  setup::Remover remover;
  remover.start(machine, root.path());
  remover.tick();
  // The second of two lines: the result must be marked both failed and last, or a caller waiting
  // for the last file would not learn that the list has ended.
  const auto last = remover.tick();
  EXPECT_TRUE(last.failed);
  EXPECT_TRUE(last.last);
}

TEST_F(Uninstaller, LinesLeadingOutsideAreSkippedAndReportedOnce) {
  registerInstallation();
  write(driveC() / "Program Files/other.txt", "other");
  // Of the six lines, two name files to delete, three lead outside and one is blank. The blank one
  // is dropped without a report, so skipped() holds 3, and skipped lines do not count as failures.
  list("Trvl2\r\n..\\other.txt\r\nC:\\Program Files\\other.txt\r\n" + (root.path() / "outside/keep.txt").string() +
       "\r\n\r\nDATA\\Config.cfg\r\n");
  setup::Remover remover;
  remover.start(machine, root.path());
  int failures = 0;
  runAll(remover, &failures);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(remover.skipped().size(), 3u);
  EXPECT_EQ(read(driveC() / "Program Files/other.txt"), "other");
  EXPECT_EQ(read(root.path() / "outside/keep.txt"), "keep");
  EXPECT_FALSE(fs::exists(installed() / "DATA/Config.cfg"));
  const std::string report = sys::cp1250::toUtf8(remover.report());
  EXPECT_NE(report.find("Pominięto"), std::string::npos);
  EXPECT_NE(report.find("..\\other.txt"), std::string::npos);
}

TEST_F(Uninstaller, WithoutAnEntryItsOwnFolderHoldingTheListIsTheInstallation) {
  setup::Remover remover;
  // No entry was registered, so start falls back to the folder given as its second argument, which
  // qualifies because it holds Files.uni.
  ASSERT_EQ(remover.start(machine, installed()), setup::Remover::Outcome::ready);
  EXPECT_EQ(remover.installDir(), kFolder);
  runAll(remover);
  EXPECT_FALSE(fs::exists(installed() / "Trvl2"));
}

TEST_F(Uninstaller, WithoutAnEntryOrAListNothingIsDeleted) {
  // A file with the game's name is not enough to make a folder an installation; the list has to be
  // there.
  write(root.path() / "elsewhere/Trvl2", "someone's file");
  setup::Remover remover;
  const auto outcome = remover.start(machine, root.path() / "elsewhere");
  EXPECT_EQ(outcome, setup::Remover::Outcome::noInstallation);
  EXPECT_NE(sys::cp1250::toUtf8(remover.startMessage(outcome)).find("Nie znaleziono instalacji"), std::string::npos);
  EXPECT_TRUE(fs::exists(root.path() / "elsewhere/Trvl2"));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
}

// Without a usable list the game must stay registered: its files are all
// still there, and the player can only remove them through the entry.
TEST_F(Uninstaller, ListThatNamesNothingKeepsTheEntryAndEveryFile) {
  using O = setup::Remover::Outcome;
  const struct {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    O outcome;
    const char* says;  // UTF-8, besides the list's name and the entry staying
  } cases[] = {
      {"missing", [](const fs::path& f) { fs::remove(f); }, O::listUnreadable, "Nie można odczytać"},
      {"a folder", [](const fs::path& f) { fs::remove(f), fs::create_directories(f / "x"); }, O::listUnreadable,
       "Nie można odczytać"},
      {"empty", [](const fs::path& f) { write(f, ""); }, O::listEmpty, "nie wskazuje żadnego pliku"},
      {"blank lines", [](const fs::path& f) { write(f, "\r\n\r\n.\\\r\n"); }, O::listEmpty,
       "nie wskazuje żadnego pliku"},
      // Deleting nothing and reporting success would leave every file of a
      // game no longer on the list.
      {"only lines leading outside",
       [](const fs::path& f) { write(f, "\r\n..\\Trvl2\r\nC:\\Program Files\\Tramvel 2.0\\Trvl2\r\n\\Trvl2\r\n"); },
       O::listOutside, "wskazuje tylko miejsca poza folderem gry, np. \"..\\Trvl2\""},
  };
  for (const auto& c : cases) {
    registerInstallation();
    c.spoil(installed() / "Files.uni");
    setup::Remover remover;
    const auto outcome = remover.start(machine, root.path());
    EXPECT_EQ(outcome, c.outcome) << c.name;
    EXPECT_TRUE(machine.keyExists(setup::kUninstallKey)) << c.name;
    EXPECT_TRUE(fs::exists(installed() / "Trvl2")) << c.name;
    const std::string message = sys::cp1250::toUtf8(remover.startMessage(outcome));
    EXPECT_NE(message.find("Files.uni"), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_NE(message.find("pozostaje na liście"), std::string::npos) << message;
    fs::remove_all(installed() / "Files.uni");
  }
}

TEST_F(Uninstaller, WhileTheGameRunsNothingIsRemovedAndTheEntryStays) {
  registerInstallation();
  // Held by the test's own process, which start must still treat as a running game.
  const sys::InstanceLock game(gameLock());
  ASSERT_TRUE(game.held());
  setup::Remover remover;
  const auto outcome = remover.start(machine, root.path());
  EXPECT_EQ(outcome, setup::Remover::Outcome::gameRunning);
  EXPECT_NE(sys::cp1250::toUtf8(remover.startMessage(outcome)).find("jest uruchomiona"), std::string::npos);
  EXPECT_TRUE(machine.keyExists(setup::kUninstallKey));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_TRUE(fs::exists(installed() / "DATA/Config.cfg"));
}

TEST_F(Uninstaller, TheGameCannotStartWhileItsFilesGo) {
  registerInstallation();
  setup::Remover remover;
  ASSERT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::ready);
  remover.tick();
  const sys::InstanceLock game(gameLock());
  EXPECT_TRUE(game.heldElsewhere());
  EXPECT_EQ(game.useElsewhere(), sys::InstanceLock::Use::removing);  // the game says it is being removed
  runAll(remover);
  EXPECT_FALSE(fs::exists(installed() / "DATA")) << "the lock's file went with the lock";
}

// A lock that cannot be taken hides whether the game runs: nothing goes.
TEST_F(Uninstaller, LockThatCannotBeTakenMayHideARunningGame) {
  registerInstallation();
  fs::create_directories(gameLock());
  setup::Remover remover;
  const auto outcome = remover.start(machine, root.path());
  EXPECT_EQ(outcome, setup::Remover::Outcome::lockUnavailable);
  const std::string message = sys::cp1250::toUtf8(remover.startMessage(outcome));
  EXPECT_NE(message.find("Nie można sprawdzić, czy gra Tramvel 2.0 nie jest uruchomiona"), std::string::npos) << message;
  EXPECT_NE(message.find("DATA\\Trvl2.lock"), std::string::npos) << message;
  EXPECT_NE(message.find("Żaden plik nie został usunięty"), std::string::npos) << message;
  EXPECT_TRUE(machine.keyExists(setup::kUninstallKey));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_TRUE(fs::exists(installed() / "DATA/Config.cfg"));
}

// Without a DATA folder no game can run from the installation, nor start.
TEST_F(Uninstaller, WithoutADataFolderNoGameCanRun) {
  registerInstallation();
  fs::remove_all(installed() / "DATA");
  list("Trvl2\r\n");
  setup::Remover remover;
  ASSERT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::ready);
  runAll(remover);
  EXPECT_FALSE(fs::exists(installed() / "Trvl2"));
}

TEST_F(Uninstaller, LockLeftByAKilledGameIsNoRunningGame) {
  registerInstallation();
  // The lock's file exists but nobody holds it. Only a held lock means a running game, and the
  // leftover file must not keep DATA from going.
  write(gameLock(), "");
  setup::Remover remover;
  ASSERT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::ready);
  runAll(remover);
  EXPECT_FALSE(fs::exists(installed() / "DATA"));
}

// A removal stopped by a file that cannot be deleted: the entry is gone, but
// the uninstaller and its list are still there, so that the player can
// finish it from the installation folder once the cause is gone.
TEST_F(Uninstaller, StoppedRemovalIsFinishedByRunningItAgain) {
  registerInstallation();
  fs::remove(installed() / "DATA/Config.cfg");
  // A folder with content now stands where the list expects a file, so deleting that line fails.
  // Trvl2 comes before it in the list and is already gone by then.
  fs::create_directories(installed() / "DATA/Config.cfg/kopia");
  {
    // The block's end destroys this remover and releases the game's lock, which would otherwise
    // make the second start report a running game.
    setup::Remover first;  // ends, as the stopped uninstaller is closed
    ASSERT_EQ(first.start(machine, installed()), setup::Remover::Outcome::ready);
    while (!first.tick().failed) ASSERT_FALSE(first.done());
  }
  EXPECT_FALSE(machine.keyExists(setup::kUninstallKey));
  ASSERT_TRUE(fs::exists(installed() / "Uninstall"));
  ASSERT_TRUE(fs::exists(installed() / "Files.uni"));

  fs::remove_all(installed() / "DATA/Config.cfg");
  setup::Remover again;
  // The entry went in the first run, so the installation is now found through the folder argument.
  // Trvl2, deleted back then, counts as removed, which keeps the failures at 0.
  ASSERT_EQ(again.start(machine, installed()), setup::Remover::Outcome::ready);
  int failures = 0;
  runAll(again, &failures);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(fs::exists(installed() / "DATA"));
  EXPECT_EQ(namesIn(installed()), (std::vector<std::string>{"Files.uni", "Uninstall"}));
}

// An installation whose list names the uninstaller and itself (as older
// packages did) is emptied: its folder goes, and the package folder the
// installer emptied goes too, while one still holding a file stays.
TEST_F(Uninstaller, FoldersLeftEmptyGo) {
  for (const bool packageHoldsAFile : {false, true}) {
    registerInstallation();
    // The first round deletes the whole installation and its entry, so the second has to build
    // everything again.
    write(installed() / "Uninstall", "uninstaller");
    list("Trvl2\r\nUninstall\r\nFiles.uni\r\nDATA\\Config.cfg\r\nDATA\\images\\Menu.djs\r\n");
    write(installed() / "Trvl2", "game");
    write(installed() / "DATA/Config.cfg", "cfg");
    write(installed() / "DATA/images/Menu.djs", "jpeg");
    fs::create_directories(driveC() / "Trvl2");
    if (packageHoldsAFile) write(driveC() / "Trvl2/notatki.txt", "mine");
    setup::Remover remover;
    ASSERT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::ready);
    runAll(remover);
    EXPECT_FALSE(fs::exists(installed()));
    // Clearing empty folders stops at the installation folder and does not go on to its parent.
    EXPECT_TRUE(fs::is_directory(driveC() / "Program Files"));
    EXPECT_EQ(fs::exists(driveC() / "Trvl2"), packageHoldsAFile);
  }
}

TEST_F(Uninstaller, LaunchersMadeByTheInstallerAreRemoved) {
  registerInstallation();
  ASSERT_EQ(setup::createDesktopLauncher(installed()), setup::LauncherResult::saved);
  ASSERT_EQ(setup::createMenuEntry(installed()), setup::LauncherResult::saved);
  // The tool must exist first, as createSettingsLauncher answers noTool without it.
  write(installed() / setup::settingsProgram(), "tool");
  ASSERT_EQ(setup::createSettingsLauncher(installed()), setup::LauncherResult::saved);
  const fs::path desktop = *sys::desktopFolder() / setup::desktopLauncher();
  const fs::path menu = *sys::applicationsFolder() / setup::menuEntry();
  ASSERT_TRUE(fs::exists(desktop));
  ASSERT_TRUE(fs::exists(menu));
  setup::Remover remover;
  remover.start(machine, root.path());
  runAll(remover);
  EXPECT_FALSE(fs::exists(desktop));
  EXPECT_FALSE(fs::exists(menu));
  // This launcher lies in the installation folder and is removed although the list does not name
  // it; the tool it starts is unlisted too, but stays.
  EXPECT_FALSE(fs::exists(installed() / setup::settingsLauncher()));
  EXPECT_TRUE(fs::exists(installed() / setup::settingsProgram()));  // not listed: it stays
}

}  // namespace
