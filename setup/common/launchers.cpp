/*
 * Builds shell links to the installed programs and saves them on the desktop, in the applications
 * menu or in the installation folder itself. Both game links come from one builder, so they differ
 * only in where they are saved. A folder that cannot be told, or a settings tool that is not
 * there, ends the call before any link is built.
 */
#include "setup/common/launchers.h"

#include <string>
#include <utility>
#include <system_error>

#include "platform/sys/shell.h"
#include "setup/common/layout.h"
#include "setup/common/safe_removal.h"

namespace fs = std::filesystem;

namespace setup {
namespace {

// A link to a program of the installation (`program` by its platform-free
// name), with the program's own icon where the installation has one (on
// Windows the program itself), else the game's.
sys::ShellLink installedLink(const fs::path& installFolder, std::string_view program, const fs::path& workingFolder,
                             std::string description) {
  sys::ShellLink link;
  link.target = installFolder / sys::programFileName(program);
  link.workingFolder = workingFolder;
  link.description = std::move(description);
  std::error_code ec;
  // The first name found as a regular file wins: the program's own icon, then the game's. With
  // neither there, link.icon keeps its default and the link is still returned. For the game itself
  // both names are the same.
  for (const std::string& icon : {sys::iconFileName(program), gameIcon()})
    if (fs::is_regular_file(installFolder / icon, ec)) {
      link.icon = installFolder / icon;
      break;
    }
  return link;
}

sys::ShellLink gameLink(const fs::path& installFolder) {
  return installedLink(installFolder, kGame, installFolder, std::string(kLauncherName));
}

LauncherResult save(const sys::ShellLink& link, const fs::path& file) {
  return sys::saveShellLink(link, file) ? LauncherResult::saved : LauncherResult::failed;
}

}  // namespace

LauncherResult createDesktopLauncher(const fs::path& installFolder) {
  const auto desktop = sys::desktopFolder();
  if (!desktop) return LauncherResult::noFolder;
  return save(gameLink(installFolder), *desktop / desktopLauncher());
}

LauncherResult createMenuEntry(const fs::path& installFolder) {
  const auto menu = sys::applicationsFolder();
  if (!menu) return LauncherResult::noFolder;
  return save(gameLink(installFolder), *menu / menuEntry());
}

LauncherResult createSettingsLauncher(const fs::path& installFolder) {
  std::error_code ec;
  const fs::path tool = installFolder / settingsProgram();
  // With the error_code overload, a tool that cannot be examined counts as not installed and no
  // exception is thrown.
  if (!fs::is_regular_file(tool, ec)) return LauncherResult::noTool;
  // The tool edits Config.cfg in its working folder.
  return save(installedLink(installFolder, kSettingsTool, installFolder / "DATA", "Tramvel 2.0 - ustawienia"),
              installFolder / settingsLauncher());
}

void removeDesktopLaunchers() {
  // The two places are handled apart, so one that cannot be told does not keep the other's
  // launcher from being removed.
  if (const auto desktop = sys::desktopFolder()) removeEntry(*desktop / desktopLauncher());
  if (const auto menu = sys::applicationsFolder()) removeEntry(*menu / menuEntry());
}

bool startGame(const fs::path& installFolder) {
  return sys::shellOpen(installFolder / gameProgram(), installFolder);
}

}  // namespace setup
