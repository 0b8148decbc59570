// The uninstaller's window on the headless backend, over an installation the
// installer's rules made.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/instance_lock.h"
#include "platform/sys/registry.h"
#include "setup/common/layout.h"
#include "setup/common/uninstall_entry.h"
#include "setup/uninstaller/install.h"
#include "wizard_fixture.h"

namespace fs = std::filesystem;

namespace {

// Lays out a finished installation by hand, with files, list and registry entry, so these tests do
// not depend on the installer's window. Each test then changes what it needs before the first
// next(), which is where the list and the entry are acted on.
class UninstallerWindow : public setup_test::WizardFixture {
 protected:
  // The member initialisers below run before this body, so both forms are created while the
  // installation does not exist yet. It is complete before the window is shown.
  UninstallerWindow() {
    write(installed() / "Trvl2", "game");
    write(installed() / "Uninstall", "uninstaller");
    write(installed() / "DATA/Config.cfg", "cfg");
    // Only two files are listed, which is why the gauge ends at 2. The uninstaller and this list
    // are not among them.
    write(installed() / "Files.uni", "Trvl2\r\nDATA\\Config.cfg\r\n");
    // Folders that no line of the list names; they still have to go along with DATA.
    fs::create_directories(installed() / "DATA/Pomoc/DATA/img");
    sys::Registry machine(sys::Hive::LocalMachine);
    setup::writeUninstallEntry(machine, "C:\\Program Files\\Tramvel 2.0\\");
    // A value of the player's, outside the uninstall entry, that the removal must leave alone.
    sys::Registry(sys::Hive::CurrentUser).writeString("Software\\ZEFT\\2.0\\1", "1a", "Anonim");
    window.connect(question);
    window.show();
    h.settle();
  }
  void next() { clickOn(window, window.Image6); }

  // The window is given a folder that is not the installation, so it has to find the files through
  // the registry entry. Both references are to forms made by h.app.
  setup::uninstaller::TForm1& window =
      h.app.createForm<setup::uninstaller::TForm1>(root.path() / "somewhere else");
  setup::TForm2& question = h.app.createForm<setup::TForm2>();
};

TEST_F(UninstallerWindow, WelcomesWithTheInstallersDesign) {
  EXPECT_EQ(window.caption(), "Tramvel 2.0 - instalator");
  EXPECT_EQ(window.bounds(), (ui::Rect{212, 166, 600, 435}));
  EXPECT_FALSE(window.Image5.visible());
  EXPECT_TRUE(window.Image6.visible() && window.Label1.visible() && window.Label3.visible());
  EXPECT_FALSE(window.Panel1.visible());
  // Compares right edges, left plus width, so the two labels must line up on the right whatever
  // their widths.
  EXPECT_EQ(window.Label1.left() + window.Label1.width(), window.Label2.left() + window.Label2.width());
  render(window, "setup-9-uninstall-welcome");
}

TEST_F(UninstallerWindow, DalejRemovesTheEntryAtOnceAndTheFilesTickByTick) {
  next();
  EXPECT_FALSE(window.Image6.visible());
  EXPECT_TRUE(window.Panel1.visible() && window.Label12.visible());
  EXPECT_FALSE(window.Label1.visible());
  // The entry goes within the click itself, before any tick, while the files are all still there.
  EXPECT_FALSE(sys::Registry(sys::Hive::LocalMachine).keyExists(setup::kUninstallKey));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_EQ(window.CGauge1.maxValue(), 2);
  // One tick removes one file, the first line's. The label shows its full path, the folder from
  // the entry followed by that line.
  h.app.runFor(10);
  EXPECT_FALSE(fs::exists(installed() / "Trvl2"));
  EXPECT_EQ(window.Label13.caption(), "C:\\Program Files\\Tramvel 2.0\\Trvl2");
  render(window, "setup-10-uninstall-removing");
  h.app.runFor(1000);
  EXPECT_FALSE(window.RemovalPending);
  EXPECT_EQ(sys::cp1250::toUtf8(window.Label1.caption()), "Deinstalacja gry zakończona pomyślnie");
  EXPECT_TRUE(window.Label1.visible());
  EXPECT_FALSE(window.Panel1.visible() || window.Label12.visible() || window.Label13.visible());
  EXPECT_FALSE(fs::exists(installed() / "DATA"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(sys::Registry(sys::Hive::CurrentUser).readString("Software\\ZEFT\\2.0\\1", "1a"), "Anonim");
  render(window, "setup-11-uninstall-done");
  clickOn(window, window.Image7);
  EXPECT_TRUE(h.app.terminated());
}

TEST_F(UninstallerWindow, SecondDalejDoesNothing) {
  next();
  window.Image6Click();  // the button is hidden; a call must not start again
  // The second call is counted but starts nothing, so the gauge still ends at 2, the length of the
  // list.
  EXPECT_EQ(window.NextClicks, 2);
  h.app.runFor(1000);
  EXPECT_EQ(window.CGauge1.progress(), 2);
}

TEST_F(UninstallerWindow, FailedDeletionStopsWithTheMessage) {
  fs::remove(installed() / "Trvl2");
  fs::create_directories(installed() / "Trvl2/kopia");  // no file deletion removes a folder
  next();
  h.app.runFor(1000);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "BŁĄD PODCZAS USUWANIA PLIKÓW");
  EXPECT_FALSE(window.Instalacja.enabled());
  // The removal counts as unfinished after a failure, and with the timer off the second file is
  // never reached.
  EXPECT_TRUE(window.RemovalPending);
  EXPECT_TRUE(fs::exists(installed() / "DATA/Config.cfg"));
}

TEST_F(UninstallerWindow, TakDuringTheRemovalLeavesTheRestInPlace) {
  next();
  h.app.runFor(10);
  h.backend->onIdle = [&] {
    if (!question.visible()) return;
    h.backend->onIdle = nullptr;
    clickOn(question, question.Image1);
  };
  // The first file is gone by now and the second is still to come. The hook above answers the
  // question this click brings up.
  clickOn(window, window.Image7);
  EXPECT_TRUE(h.app.terminated());
  EXPECT_FALSE(fs::exists(installed() / "Trvl2"));
  EXPECT_TRUE(fs::exists(installed() / "DATA/Config.cfg"));
  // The entry was removed when the removal began, so stopping halfway does not bring it back.
  EXPECT_FALSE(sys::Registry(sys::Hive::LocalMachine).keyExists(setup::kUninstallKey));
}

TEST_F(UninstallerWindow, FileAlreadyGoneIsNoFailure) {
  // A listed file that is missing counts as removed, unlike one that is there and cannot be
  // deleted, and the removal runs to its end.
  fs::remove(installed() / "Trvl2");
  next();
  h.app.runFor(1000);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(window.RemovalPending);
  EXPECT_FALSE(fs::exists(installed() / "DATA"));
}

TEST_F(UninstallerWindow, WhileTheGameRunsNothingIsRemovedAndTheEntryStays) {
  // The lock is held until the test ends, as a running game would hold it, so the whole attempt
  // meets it.
  const sys::InstanceLock game(installed() / "DATA/Trvl2.lock");
  next();
  h.app.runFor(1000);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("jest uruchomiona"), std::string::npos) << messages()[0];
  // The check for a running game comes before the entry is touched, so the player can close the
  // game and uninstall later.
  EXPECT_TRUE(sys::Registry(sys::Hive::LocalMachine).keyExists(setup::kUninstallKey));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_EQ(sys::cp1250::toUtf8(window.Label1.caption()), "Nie usunięto żadnego pliku.");
  clickOn(window, window.Image7);
  EXPECT_TRUE(h.app.terminated());
}

TEST_F(UninstallerWindow, EmptyListIsToldAndTheEntryStays) {
  // The file exists but names nothing. That is refused before the entry is deleted, so the
  // installation stays registered.
  write(installed() / "Files.uni", "");
  next();
  h.app.runFor(1000);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Files.uni"), std::string::npos) << messages()[0];
  EXPECT_TRUE(sys::Registry(sys::Hive::LocalMachine).keyExists(setup::kUninstallKey));
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_FALSE(window.RemovalPending);
}

TEST_F(UninstallerWindow, WithoutAnInstallationNothingIsDeleted) {
  // With the entry gone there is nothing to say where the game is. The files are still on the
  // disk, and the window must not go looking for them.
  sys::Registry(sys::Hive::LocalMachine).update([](sys::RegistryHive& hive) { hive.deleteKey(setup::kUninstallKey); });
  next();
  h.app.runFor(1000);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Nie znaleziono instalacji"), std::string::npos);
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  EXPECT_FALSE(window.RemovalPending);
  // With no removal pending, the window closes without asking.
  clickOn(window, window.Image7);
  EXPECT_TRUE(h.app.terminated());
}

}  // namespace
