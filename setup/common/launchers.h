#pragma once
// The launchers an installation adds to the desktop: the desktop launcher
// (the shell link of the Windows game), the applications-menu entry, and the
// settings tool's launcher inside the installation folder. Desktop files take
// only absolute paths, so each is written for the folder installed to.
#include <filesystem>

namespace setup {

// noFolder when the desktop or menu folder cannot be told, noTool when the
// settings tool was not installed: then nothing is written.
enum class LauncherResult { saved, noFolder, noTool, failed };
LauncherResult createDesktopLauncher(const std::filesystem::path& installFolder);
LauncherResult createMenuEntry(const std::filesystem::path& installFolder);
LauncherResult createSettingsLauncher(const std::filesystem::path& installFolder);

// Removing the two launchers outside the installation folder; results ignored.
void removeDesktopLaunchers();

// Starts the installed game detached in its folder.
bool startGame(const std::filesystem::path& installFolder);

}  // namespace setup
