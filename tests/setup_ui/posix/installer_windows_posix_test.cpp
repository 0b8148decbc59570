// The installer's wizard where only Linux can make the trouble: a disk that
// fills up (a file size limit), hive files whose lock cannot be taken, a
// menu folder that is a file, a user without a desktop folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/registry.h"
#include "setup/common/layout.h"
#include "setup_ui/wizard_fixture.h"
#include "sys/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

using setup_test::InstallerWindows;

TEST_F(InstallerWindows, FullDiskStopsWithTheReasonAndLeavesNoHalfCopiedFile) {
  write(package() / "Dane/Uninstall", std::string(256 * 1024, 'u'));
  {
    const testing_sys::FileSizeLimit full(64 * 1024);
    installAll();
  }
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            "BŁĄD PODCZAS INSTALOWANIA PLIKÓW\n"
            "Plik jest za duży dla dysku docelowego: C:\\Program Files\\Tramvel 2.0\\Uninstall");
  EXPECT_FALSE(wizard.Instalacja.enabled());
  EXPECT_FALSE(wizard.Finished);
  EXPECT_TRUE(fs::exists(installed() / "Trvl2"));
  std::vector<std::string> top;  // no part of the uninstaller under any name
  for (const auto& entry : fs::directory_iterator(installed())) top.push_back(entry.path().filename().string());
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"DATA", "Trvl2"}));
}

// A machine hive that takes no entry (no administrator's rights): the entry
// goes to the user's hive, the player is told so, and the installation ends.
TEST_F(InstallerWindows, MachineHiveThatRefusesTheEntryFallsBackToTheUsersHive) {
  fs::create_directories(machineFolder() / "system.reg.lock");  // no lock, no saving
  installAll();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("HKEY_LOCAL_MACHINE"), std::string::npos) << messages()[0];
  EXPECT_NE(messages()[0].find("HKEY_CURRENT_USER"), std::string::npos) << messages()[0];
  EXPECT_TRUE(wizard.Finished);
  sys::Registry user(sys::Hive::CurrentUser);
  EXPECT_EQ(user.readString(setup::kUninstallKey, "Source"), "C:\\Program Files\\Tramvel 2.0\\");
}

TEST_F(InstallerWindows, RegistryThatRefusesTheEntryStopsTheInstallation) {
  fs::create_directories(machineFolder() / "system.reg.lock");  // no lock, no saving
  fs::create_directories(machineFolder() / "user.reg.lock");
  installAll();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("Nie można zapisać wpisu gry"), std::string::npos) << messages()[0];
  EXPECT_FALSE(wizard.Finished);
  EXPECT_FALSE(wizard.Label11.visible());
  EXPECT_TRUE(fs::exists(package() / "Pliki.txt"));  // the package stays for another try
}

TEST_F(InstallerWindows, MenuEntryThatCannotBeMadeIsToldAndTheInstallationFinishes) {
  write(root.path() / "home/.local/share/applications", "not a folder");
  installAll();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "Gra została zainstalowana, ale nie udało się utworzyć:\n- skrótu do gry w menu programów");
  EXPECT_TRUE(wizard.Finished);
  EXPECT_FALSE(fs::exists(package() / "Dane"));
}

TEST_F(InstallerWindows, WithoutADesktopFolderZakonczStaysUntilTheBoxIsUnticked) {
  installAll();
  clickOn(wizard, wizard.CheckBox2);
  unsetenv("HOME");
  finish();
  EXPECT_FALSE(h.app.terminated());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("pulpitu"), std::string::npos);
  clickOn(wizard, wizard.CheckBox1);
  finish();
  EXPECT_TRUE(h.app.terminated());
}

}  // namespace
