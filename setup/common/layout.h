#pragma once
// What the installer and the uninstaller agree on: the uninstall entry, the
// installed folders, the launchers and the package's fixed places.
#include <array>
#include <string_view>

namespace setup {

// Below HKEY_LOCAL_MACHINE.
inline constexpr std::string_view kUninstallParent = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr std::string_view kUninstallSubkey = "Tramvel 2";
inline constexpr std::string_view kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tramvel 2";

// The programs are installed under their own names, without ".exe".
inline constexpr std::string_view kGameProgram = "Trvl2";
inline constexpr std::string_view kUninstallProgram = "Uninstall";
inline constexpr std::string_view kSettingsProgram = "TrvlSettings";
inline constexpr std::string_view kFileList = "Files.uni";
// The running game's instance lock, below the installation folder: locked
// while the game runs (see sys::InstanceLock).
inline constexpr std::string_view kGameLock = "DATA\\Trvl2.lock";
// The game's icon, installed beside the game for the launchers.
inline constexpr std::string_view kGameIcon = "Trvl2.png";
// The settings tool's launcher, written by the installer for the folder it installs to.
inline constexpr std::string_view kSettingsLauncher = "TrvlSettings.desktop";

// The desktop launcher (a shell link on Windows) and the applications-menu entry.
inline constexpr std::string_view kDesktopLauncher = "Tramvel 2.0.desktop";
inline constexpr std::string_view kMenuEntry = "tramvel2.desktop";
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
