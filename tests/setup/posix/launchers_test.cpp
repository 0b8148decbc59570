// Desktop launchers, the desktop folder and starting a program detached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/sys/shell.h"
#include "setup/common/launchers.h"
#include "setup/setup_fixture.h"

namespace fs = std::filesystem;

namespace {

// Checks launcher creation, desktop lookup, detached starts and Windows path forms against real
// files in the fixture's private home. Most tests lay out a small folder, call one function of
// setup or sys, then read back the resulting file or path. Launcher texts are compared exactly
// where escaping matters, because one wrong character changes what the desktop runs. The tests
// share no files, since each gets a fresh root.
class Launchers : public setup_test::SetupFixture {};

TEST_F(Launchers, DesktopIsTheXdgDesktopDirectory) {
  EXPECT_EQ(sys::desktopFolder(), root.path() / "home/Desktop");
  // The second lookup must see this file at once, so the folder cannot be remembered from the
  // first call.
  write(root.path() / "home/.config/user-dirs.dirs", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n");
  EXPECT_EQ(sys::desktopFolder(), root.path() / "home/Pulpit");
  ASSERT_EQ(setup::createDesktopLauncher(root.path()), setup::LauncherResult::saved);
  EXPECT_TRUE(fs::exists(root.path() / "home/Pulpit/Tramvel 2.0.desktop"));
}

TEST_F(Launchers, NoHomeMeansNoDesktop) {
  // The fixture's destructor puts HOME back, so later tests are unaffected.
  unsetenv("HOME");
  EXPECT_FALSE(sys::desktopFolder().has_value());
  EXPECT_EQ(setup::createDesktopLauncher(root.path()), setup::LauncherResult::noFolder);
}

TEST_F(Launchers, EntryStartsTheGameInItsFolderWithItsIcon) {
  const fs::path folder = driveC() / "Program Files/Tramvel 2.0";
  write(folder / "Trvl2.png", "png");
  ASSERT_EQ(setup::createDesktopLauncher(folder), setup::LauncherResult::saved);
  const fs::path file = root.path() / "home/Desktop/Tramvel 2.0.desktop";
  EXPECT_EQ(read(file),
            "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Tramvel 2.0\nComment=Tramvel 2.0\n"
            "Exec=\"" + (folder / "Trvl2").string() + "\"\nPath=" + folder.string() + "\nIcon=" +
                (folder / "Trvl2.png").string() + "\nTerminal=false\nCategories=Game;\n");
  EXPECT_TRUE((fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none);
}

TEST_F(Launchers, OddFolderNamesCannotAddArgumentsOrLines) {
  sys::ShellLink link{"/gry/a \"b\" $HOME `x` 100%\\c/Trvl2", "/gry/a\nExec=zly", "Tramvel 2.0", {}};
  const std::string text = sys::desktopEntry(link);
  // Two escapings stack here: quoting puts a backslash before the quote, dollar, backtick and
  // backslash, then the entry format doubles every backslash. One backslash in the path therefore
  // ends up as four, while a percent sign is doubled so that it is not read as a field code.
  EXPECT_NE(text.find("Exec=\"/gry/a \\\\\"b\\\\\" \\\\$HOME \\\\`x\\\\` 100%%\\\\\\\\c/Trvl2\"\n"), std::string::npos)
      << text;
  // The line break is written as a backslash and an n, so the text after it stays part of Path and
  // cannot become a second Exec line.
  EXPECT_NE(text.find("Path=/gry/a\\nExec=zly\n"), std::string::npos) << text;
}

TEST_F(Launchers, SettingsLauncherOnlyForAnInstalledTool) {
  const fs::path folder = root.path() / "install";
  fs::create_directories(folder);
  EXPECT_EQ(setup::createSettingsLauncher(folder), setup::LauncherResult::noTool);
  EXPECT_FALSE(fs::exists(folder / "TrvlSettings.desktop"));
  write(folder / "TrvlSettings", "tool");
  EXPECT_EQ(setup::createSettingsLauncher(folder), setup::LauncherResult::saved);
  EXPECT_NE(read(folder / "TrvlSettings.desktop").find("Path=" + (folder / "DATA").string() + "\n"), std::string::npos);
}

// A launcher shows its program's own icon where the installation has one, else the game's.
TEST_F(Launchers, SettingsLauncherTakesTheToolsIconElseTheGames) {
  const fs::path folder = root.path() / "install";
  write(folder / "TrvlSettings", "tool");
  const auto icon = [&] {
    EXPECT_EQ(setup::createSettingsLauncher(folder), setup::LauncherResult::saved);
    const std::string text = read(folder / "TrvlSettings.desktop");
    const auto at = text.find("\nIcon=");
    // The match starts at the line break before Icon=, six characters ahead of the value. With at
    // 10 and the next break at 20, the value is the 4 characters from 16.
    return at == std::string::npos ? std::string() : text.substr(at + 6, text.find('\n', at + 1) - at - 6);
  };
  // No picture exists yet, and the launcher is still saved.
  EXPECT_EQ(icon(), "");
  write(folder / "Trvl2.png", "png");
  EXPECT_EQ(icon(), (folder / "Trvl2.png").string());
  write(folder / "TrvlSettings.png", "png");
  EXPECT_EQ(icon(), (folder / "TrvlSettings.png").string());
}

TEST_F(Launchers, OpenStartsTheProgramDetachedInItsFolder) {
  const fs::path folder = root.path() / "game folder";
  write(folder / "start.sh", "#!/bin/sh\npwd > started.txt\nps -o ppid= -p $$ | tr -d ' ' >> started.txt\n");
  fs::permissions(folder / "start.sh", fs::perms::owner_all);
  ASSERT_TRUE(sys::shellOpen(folder / "start.sh", folder));
  // The two searches agree while the file has no line break or just one, so this waits for the
  // second line, for about two seconds at most.
  for (int i = 0; i < 100 && read(folder / "started.txt").find('\n') == read(folder / "started.txt").rfind('\n'); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string out = read(folder / "started.txt");
  EXPECT_EQ(out.substr(0, out.find('\n')), folder.string());
  EXPECT_NE(out.substr(out.find('\n') + 1), std::to_string(getpid()) + "\n");  // not our child
}

TEST_F(Launchers, OpenOfAMissingProgramFails) {
  EXPECT_FALSE(sys::shellOpen(root.path() / "missing", root.path()));
  EXPECT_FALSE(sys::shellOpen("/bin/true", root.path() / "no such folder"));
}

TEST_F(Launchers, WindowsPathOfAFolderInThePrefix) {
  EXPECT_EQ(sys::windowsPath(driveC() / "Program Files/Tramvel 2.0"), "C:\\Program Files\\Tramvel 2.0");
  EXPECT_EQ(sys::windowsPath(driveC()), "C:\\");
  // A path outside the prefix gets no drive letter, only turned separators, and resolve must lead
  // back to the same place.
  EXPECT_EQ(sys::windowsPath("/opt/gry"), "\\opt\\gry");
  EXPECT_EQ(sys::resolve(sys::windowsPath("/opt/gry")), fs::path("/opt/gry"));
}

}  // namespace
