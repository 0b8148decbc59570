// The uninstaller and what only Linux has: links in the installation, the
// machine's hive as a file whose lock cannot be taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sys/cp1250.h"
#include "setup/common/layout.h"
#include "setup/uninstaller_fixture.h"

namespace {

using namespace uninstaller_testing;

TEST_F(Uninstaller, LinkIsRemovedNotFollowed) {
  registerInstallation();
  fs::create_symlink(root.path() / "outside/keep.txt", installed() / "DATA/link.txt");
  fs::create_directories(installed() / "DATA/Music");
  fs::create_directory_symlink(root.path() / "outside", installed() / "DATA/Music/out");
  list("DATA\\link.txt\r\nDATA\\Music\\out\\keep.txt\r\n");
  setup::Remover remover;
  remover.start(machine, root.path());
  runAll(remover);
  EXPECT_FALSE(fs::exists(fs::symlink_status(installed() / "DATA/link.txt")));
  EXPECT_EQ(read(root.path() / "outside/keep.txt"), "keep");
  EXPECT_EQ(remover.skipped().size(), 1u);
}

// A link in the lock's place would let a game run unseen: nothing goes, and
// the place the link leads to is left alone.
TEST_F(Uninstaller, LinkInTheLocksPlaceMayHideARunningGame) {
  registerInstallation();
  fs::create_symlink(root.path() / "outside/keep.txt", gameLock());
  setup::Remover remover;
  EXPECT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::lockUnavailable);
  EXPECT_TRUE(machine.keyExists(setup::kUninstallKey));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_EQ(read(root.path() / "outside/keep.txt"), "keep");
}

// Lines that lead outside only through a link count as leading outside.
TEST_F(Uninstaller, ListLeadingOutsideThroughALinkKeepsTheEntry) {
  registerInstallation();
  fs::create_directory_symlink(root.path() / "outside", installed() / "DATA/Music");
  list("DATA\\Music\\keep.txt\r\n");
  setup::Remover remover;
  EXPECT_EQ(remover.start(machine, root.path()), setup::Remover::Outcome::listOutside);
  EXPECT_TRUE(machine.keyExists(setup::kUninstallKey));
  EXPECT_EQ(read(root.path() / "outside/keep.txt"), "keep");
}

TEST_F(Uninstaller, EntryThatCannotBeRemovedIsReported) {
  registerInstallation();
  // The hive stays readable, but its lock cannot be taken, so no change is saved.
  const fs::path folder = root.path() / "locked";
  fs::create_directories(folder / "system.reg.lock");
  fs::copy_file(machineFolder() / "system.reg", folder / "system.reg");
  sys::Registry locked(sys::Hive::LocalMachine, folder);
  setup::Remover remover;
  const auto outcome = remover.start(locked, root.path());
  EXPECT_EQ(outcome, setup::Remover::Outcome::ready);
  EXPECT_TRUE(remover.entryStayed());
  EXPECT_TRUE(locked.keyExists(setup::kUninstallKey));
  EXPECT_NE(sys::cp1250::toUtf8(remover.report()).find("rejestru"), std::string::npos);
}

}  // namespace
