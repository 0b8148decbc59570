/*
 * Finds the user's desktop and applications folders from the environment, writes shell links,
 * starts programs detached and turns native paths into Windows ones. The folder look-ups only
 * compute a path and create nothing; saveShellLink makes the missing folders when it writes. Both
 * launchers go through spawnDetached, which waits until the program has started or failed to, not
 * until it ends.
 */
#include "platform/sys/shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/sys/atomic_file.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

// An unset, empty or relative HOME counts as none, so no result depends on the working folder.
std::optional<fs::path> home() {
  const char* h = std::getenv("HOME");
  if (!h || !*h || !fs::path(h).is_absolute()) return std::nullopt;
  return fs::path(h);
}

fs::path configHome(const fs::path& homeFolder) {
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && fs::path(x).is_absolute()) return x;
  return homeFolder / ".config";
}

fs::path dataHome(const fs::path& homeFolder) {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && fs::path(x).is_absolute()) return x;
  return homeFolder / ".local" / "share";
}

// XDG_DESKTOP_DIR="$HOME/Desktop" from user-dirs.dirs: only "$HOME/..." and
// absolute values are meaningful there.
std::optional<fs::path> configuredDesktop(const fs::path& homeFolder) {
  // A missing file fails the first getline, and the caller falls back to "Desktop".
  std::ifstream in(configHome(homeFolder) / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    constexpr std::string_view kKey = "XDG_DESKTOP_DIR=\"";
    if (!line.starts_with(kKey)) continue;
    // The key's 17 characters include the opening quote at index 16. Without a closing quote rfind
    // gives 16, for an empty value 17; both mean no folder.
    const std::size_t close = line.rfind('"');
    if (close <= kKey.size()) return std::nullopt;
    std::string value = line.substr(kKey.size(), close - kKey.size());
    std::string unescaped;
    // A backslash is dropped and the character after it kept; one at the very end stays.
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    if (unescaped.starts_with("$HOME/")) return homeFolder / unescaped.substr(6);
    if (unescaped == "$HOME") return std::nullopt;  // the home itself is no desktop
    if (fs::path(unescaped).is_absolute()) return fs::path(unescaped);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> desktopFolder() {
  const auto h = home();
  if (!h) return std::nullopt;
  return configuredDesktop(*h).value_or(*h / "Desktop");
}

// Unlike the desktop, this can do without HOME when XDG_DATA_HOME is absolute.
std::optional<fs::path> applicationsFolder() {
  const auto h = home();
  if (!h) {
    const char* x = std::getenv("XDG_DATA_HOME");
    if (!x || !*x || !fs::path(x).is_absolute()) return std::nullopt;
    return fs::path(x) / "applications";
  }
  return dataHome(*h) / "applications";
}

// A failure to create the folder shows when the file is written. The mode becomes 0755, as
// desktops may refuse to start an entry that is not executable. False can also mean that the file
// was written but its mode not set.
bool saveShellLink(const ShellLink& link, const fs::path& file) {
  std::error_code made;
  fs::create_directories(file.parent_path(), made);
  if (!replaceFileAtomically(file, desktopEntry(link))) return false;
  std::error_code ec;
  fs::permissions(file,
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  ec);
  return !ec;
}

namespace {

// Runs `argv` in `folder`, detached. The grandchild runs the program: the
// middle child ends at once, so the program is nobody's child here and never
// becomes a zombie of ours. A pipe closed on exec tells whether the exec
// worked. `searchPath`: argv[0] is looked up in PATH.
bool spawnDetached(const std::vector<std::string>& args, const fs::path& folder, bool searchPath) {
  // Built before the fork, because a child of a threaded process must not allocate. The pointers
  // borrow from `args`, which outlives them.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    const pid_t grandchild = ::fork();
    // Status 1 tells the parent that the second fork failed, as nothing would then reach the pipe.
    if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
    int error = 0;
    if (::chdir(folder.c_str()) != 0) {
      error = errno;
    } else {
      if (searchPath)
        ::execvp(argv[0], argv.data());
      else
        ::execv(argv[0], argv.data());
      error = errno;
    }
    // Reached only when chdir or exec failed; a successful exec never returns.
    [[maybe_unused]] auto written = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t n;
  // Waits until every write end is closed, hence the close above. A successful exec gives 0 bytes,
  // a failure the errno value.
  while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

}  // namespace

// The folder is entered before the exec, so a relative `program` is looked up from `folder`.
bool shellOpen(const fs::path& program, const fs::path& folder) {
  return spawnDetached({program.string()}, folder, false);
}

bool openDocument(const fs::path& file) {
  // An absolute path, so the opener never takes the name for one of its options.
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  if (ec) return false;
  // True means that xdg-open started, not that the document opened.
  return spawnDetached({"xdg-open", absolute.string()}, absolute.parent_path(), true);
}

fs::path executableFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : self.parent_path();
}

std::string programFileName(std::string_view program) { return std::string(program); }
std::string shellLinkFileName(std::string_view name) { return std::string(name) + ".desktop"; }
std::string menuEntryFileName(std::string_view id, std::string_view) { return shellLinkFileName(id); }
std::string iconFileName(std::string_view program) { return std::string(program) + ".png"; }

std::string windowsPath(const fs::path& native) {
  const fs::path drive = drivePrefix('C');
  const fs::path relative = native.lexically_normal().lexically_relative(drive);
  std::string text;
  // A path outside the drive gives a relative form starting with "..", or an empty one when the
  // two cannot be related.
  if (!relative.empty() && *relative.begin() != "..") {
    text = "C:";
    for (const auto& part : relative) {
      if (part == ".") continue;
      text += '\\' + cp1250::fromUtf8(part.string());
    }
    // The drive folder itself comes out as ".", which the loop skips.
    if (text == "C:") text += '\\';
    return text;
  }
  for (const auto& part : native.lexically_normal()) {
    const std::string p = part.string();
    if (p == "/" || p.empty()) continue;
    text += '\\' + cp1250::fromUtf8(p);
  }
  return text.empty() ? "\\" : text;
}

}  // namespace sys
