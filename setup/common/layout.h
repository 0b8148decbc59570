#pragma once
// What the installer and the uninstaller agree on: the uninstall entry, the
// installed folders, the launchers and the package's fixed places.
#include <array>
#include <string>
#include <string_view>

#include "platform/sys/shell.h"

namespace setup {

// Below HKEY_LOCAL_MACHINE.
inline constexpr std::string_view kUninstallParent = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr std::string_view kUninstallSubkey = "Tramvel 2";
inline constexpr std::string_view kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tramvel 2";

// The product's version (from the build) and its maker, as the list of
// installed programs shows them.
inline constexpr std::string_view kVersion = TRVL_VERSION;
inline constexpr std::string_view kPublisher = "ZEFT";

// The programs, by the names they have on every platform; the files are
// named as the platform names programs ("Trvl2.exe" on Windows).
inline constexpr std::string_view kGame = "Trvl2";
inline constexpr std::string_view kUninstaller = "Uninstall";
inline constexpr std::string_view kSettingsTool = "TrvlSettings";
inline std::string gameProgram() { return sys::programFileName(kGame); }
inline std::string uninstallProgram() { return sys::programFileName(kUninstaller); }
inline std::string settingsProgram() { return sys::programFileName(kSettingsTool); }
inline constexpr std::string_view kFileList = "Files.uni";
// The running game's instance lock, below the installation folder: locked
// while the game runs (see sys::InstanceLock).
inline constexpr std::string_view kGameLock = "DATA\\Trvl2.lock";
// The file the game's links take its icon from, installed with the game.
inline std::string gameIcon() { return sys::iconFileName(kGame); }
// The settings tool's launcher, written by the installer into the folder it installs to.
inline std::string settingsLauncher() { return sys::shellLinkFileName(kSettingsTool); }
// The desktop launcher and the applications-menu (Start menu) entry.
inline std::string desktopLauncher() { return sys::shellLinkFileName("Tramvel 2.0"); }
inline std::string menuEntry() { return sys::menuEntryFileName("tramvel2", "Tramvel 2.0"); }
inline constexpr std::string_view kLauncherName = "Tramvel 2.0";

// The package.
inline constexpr std::string_view kPackageFolder = "C:\\Trvl2";
inline constexpr std::string_view kSourceList = "C:\\Trvl2\\Pliki.txt";
inline constexpr std::string_view kTargetList = "C:\\Trvl2\\PlikiToCopy.txt";
inline constexpr std::string_view kDeleteList = "C:\\Trvl2\\PlikiToDelete.txt";

// Made below the chosen folder before the first copy, in this order.
inline constexpr std::array<std::string_view, 7> kDataFolders = {
    "DATA", "DATA\\images", "DATA\\Music", "DATA\\Sounds", "DATA\\Pomoc", "DATA\\Pomoc\\DATA", "DATA\\Pomoc\\DATA\\img",
};

// Removed (when empty) below the installation folder, and below "Dane" of the package, in this order.
inline constexpr std::array<std::string_view, 7> kDataFoldersDeepestFirst = {
    "DATA\\Sounds", "DATA\\Pomoc\\DATA\\img", "DATA\\Pomoc\\DATA", "DATA\\Pomoc", "DATA\\Music", "DATA\\images", "DATA",
};

// The thumbnail caches a file browser may have left in the data folders.
inline constexpr std::array<std::string_view, 7> kThumbnailCaches = {
    "Data\\Sounds\\Thumbs.db",       "Data\\Pomoc\\Thumbs.db",  "Data\\Pomoc\\DATA\\Thumbs.db",
    "Data\\Pomoc\\DATA\\img\\Thumbs.db", "Data\\Music\\Thumbs.db", "Data\\images\\Thumbs.db",
    "Data\\Thumbs.db",
};

}  // namespace setup
