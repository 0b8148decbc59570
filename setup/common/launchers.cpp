#include "setup/common/launchers.h"

#include <string>
#include <system_error>

#include "platform/sys/shell.h"
#include "setup/common/layout.h"
#include "setup/common/safe_removal.h"

namespace fs = std::filesystem;

namespace setup {
namespace {

sys::ShellLink gameLink(const fs::path& installFolder) {
  sys::ShellLink link;
  link.target = installFolder / std::string(kGameProgram);
  link.workingFolder = installFolder;
  link.description = std::string(kLauncherName);
  std::error_code ec;
  if (fs::is_regular_file(installFolder / std::string(kGameIcon), ec)) link.icon = installFolder / std::string(kGameIcon);
  return link;
}

}  // namespace

LauncherResult createDesktopLauncher(const fs::path& installFolder) {
  const auto desktop = sys::desktopFolder();
  if (!desktop) return LauncherResult::noDesktop;
  return sys::saveShellLink(gameLink(installFolder), *desktop / std::string(kDesktopLauncher)) ? LauncherResult::saved
                                                                                                : LauncherResult::failed;
}

bool createMenuEntry(const fs::path& installFolder) {
  const auto menu = sys::applicationsFolder();
  return menu && sys::saveShellLink(gameLink(installFolder), *menu / std::string(kMenuEntry));
}

bool createSettingsLauncher(const fs::path& installFolder) {
  std::error_code ec;
  const fs::path tool = installFolder / std::string(kSettingsProgram);
  if (!fs::is_regular_file(tool, ec)) return false;
  sys::ShellLink link;
  link.target = tool;
  link.workingFolder = installFolder / "DATA";  // the tool edits Config.cfg in its working folder
  link.description = "Tramvel 2.0 - ustawienia";
  if (fs::is_regular_file(installFolder / std::string(kGameIcon), ec)) link.icon = installFolder / std::string(kGameIcon);
  return sys::saveShellLink(link, installFolder / std::string(kSettingsLauncher));
}

void removeDesktopLaunchers() {
  if (const auto desktop = sys::desktopFolder()) removeEntry(*desktop / std::string(kDesktopLauncher));
  if (const auto menu = sys::applicationsFolder()) removeEntry(*menu / std::string(kMenuEntry));
}

bool startGame(const fs::path& installFolder) {
  return sys::shellOpen(installFolder / std::string(kGameProgram), installFolder);
}

}  // namespace setup
