#pragma once
// The desktop shell. On Linux the freedesktop way: the desktop folder is the
// XDG desktop directory, a shell link is a ".desktop" launcher, the
// applications menu is the user's "applications" folder. On Windows the
// shell's own: the known folders, ".lnk" shell links, the Start menu's
// Programs. Either way "open" of a program starts it on its own, detached
// from the program that asked.
//
// Paths here are native (UTF-8); the launcher's texts are CP1250.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The user's desktop folder ($XDG_DESKTOP_DIR from user-dirs.dirs, else
// ~/Desktop); nothing when it cannot be told. It may not exist yet.
std::optional<std::filesystem::path> desktopFolder();

// The user's applications-menu folder ($XDG_DATA_HOME/applications, else
// ~/.local/share/applications); nothing when it cannot be told. It may not exist yet.
std::optional<std::filesystem::path> applicationsFolder();

// What a shell link holds.
struct ShellLink {
  std::filesystem::path target;         // the program
  std::filesystem::path workingFolder;  // where it starts
  std::string description;              // CP1250; the launcher's name
  std::filesystem::path icon;           // empty for none
};

// The launcher's text: a freedesktop desktop entry starting `link.target`
// in `link.workingFolder`, every value escaped so that no name can add a
// line or an argument.
std::string desktopEntry(const ShellLink& link);

// Writes the launcher (replacing one of the same name, making its folder
// when missing) and makes it
// executable, as desktops want of a trusted launcher. A Windows link starts
// its program with the show command "show" (5). False on failure.
bool saveShellLink(const ShellLink& link, const std::filesystem::path& file);

// Starts `program` with no arguments in `folder`, detached: it outlives the
// caller and is not its child. False when it could not be started.
bool shellOpen(const std::filesystem::path& program, const std::filesystem::path& folder);

// The names files have on this platform: a program ("Trvl2", or "Trvl2.exe"
// on Windows), a shell link showing `name` ("name.desktop", "name.lnk"), a
// menu entry (Linux names it by a plain `id`, Windows' Start menu shows the
// link's name, so `title`), and the file a program's links take its icon
// from (a picture beside it on Linux, "Trvl2.png"; on Windows the program,
// which carries its icon).
std::string programFileName(std::string_view program);
std::string shellLinkFileName(std::string_view name);
std::string menuEntryFileName(std::string_view id, std::string_view title);
std::string iconFileName(std::string_view program);

// The folder holding the running program.
std::filesystem::path executableFolder();

// The Windows form of a native path: below a drive's prefix it is "C:\\...",
// elsewhere the native path with '\\' separators; CP1250.
std::string windowsPath(const std::filesystem::path& native);

}  // namespace sys
