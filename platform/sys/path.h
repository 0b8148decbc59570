#pragma once
// The game names files the Windows way, in CP1250: "DATA\\images\\Menu.jpg",
// "C:\\Trvl2\\Pliki.txt". On Windows those names are case-insensitive; on Linux
// the disk is not, so every component is looked up in its folder here.
//
// How a Windows path becomes a native one:
// - '\\' and '/' both separate components; empty components and "." are
//   skipped, ".." removes the previous component (as Windows does, by text,
//   before anything is looked up); it never climbs above a drive's root.
// - "X:..." (any drive letter) starts at drivePrefix('X'); "X:name" without a
//   separator is taken from the drive's root too, as there is no per-drive
//   current folder.
// - A path starting with a separator and no drive starts at the file system's
//   root, so native absolute paths given as CP1250 pass through.
// - Anything else is relative to the base folder.
// - Each component is matched against the names in its folder without regard
//   to letter case (CP1250-aware: "Ó" matches "ó"). An exact match wins; among
//   several case-insensitive matches the smallest on-disk name (by bytes) wins,
//   so the choice does not depend on the order the folder lists its entries.
// - A component that matches nothing is used as written (converted to UTF-8),
//   and so is every component after it: the path names something that does
//   not exist yet, e.g. a file about to be created.
#include <filesystem>
#include <string_view>

namespace sys {

// Resolves against the process's working folder as it is at the call.
std::filesystem::path resolve(std::string_view windowsPath);
// Resolves relative paths against `base` (a native path, used as it is; empty
// means the working folder).
std::filesystem::path resolve(std::string_view windowsPath, const std::filesystem::path& base);

// Where drive `driveLetter` lives, the way Wine keeps a prefix:
// $XDG_DATA_HOME/tramvel/drive_<letter> (lower case), with ~/.local/share
// standing in when XDG_DATA_HOME is unset, empty or not absolute.
// The folder is not created here.
std::filesystem::path drivePrefix(char driveLetter);

}  // namespace sys
