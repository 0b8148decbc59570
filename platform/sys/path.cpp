#include "platform/sys/path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/name_match.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The on-disk name in `folder` standing for `component`, or nothing.
std::optional<std::string> findEntry(const fs::path& folder, std::string_view component) {
  std::error_code ec;
  std::string exact = cp1250::toUtf8(component);
  if (fs::exists(fs::symlink_status(folder / exact, ec))) return exact;

  const std::string wanted = names::fold(component);
  std::optional<std::string> best;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (names::foldDiskName(name) == wanted && (!best || name < *best)) best = std::move(name);
  }
  return best;
}

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    return found->pw_dir;
  return "/";
}

}  // namespace

fs::path drivePrefix(char driveLetter) {
  fs::path dataHome;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    dataHome = xdg;
  else
    dataHome = fs::path(homeFolder()) / ".local" / "share";
  char letter = isDriveLetter(driveLetter) && driveLetter <= 'Z'
                    ? static_cast<char>(driveLetter - 'A' + 'a')
                    : driveLetter;
  return dataHome / "tramvel" / (std::string("drive_") + letter);
}

fs::path resolve(std::string_view windowsPath) { return resolve(windowsPath, fs::path()); }

fs::path resolve(std::string_view windowsPath, const fs::path& base) {
  fs::path start;
  bool rooted = true;  // ".." may not climb above `start`
  if (windowsPath.size() >= 2 && windowsPath[1] == ':' && isDriveLetter(windowsPath[0])) {
    start = drivePrefix(windowsPath[0]);
    windowsPath.remove_prefix(2);
  } else if (!windowsPath.empty() && isSeparator(windowsPath[0])) {
    start = "/";
  } else {
    std::error_code ec;
    const fs::path here = base.empty() ? fs::path(".") : base;
    start = fs::absolute(here, ec).lexically_normal();
    if (ec) start = here;
    // lexically_normal() keeps a trailing separator ("/base/"), on which
    // parent_path() would not climb.
    if (!start.has_filename() && start.has_relative_path()) start = start.parent_path();
    rooted = false;
  }

  // Split and apply "." and ".." by text first, as Windows does.
  std::vector<std::string_view> parts;
  while (!windowsPath.empty()) {
    std::size_t end = 0;
    while (end < windowsPath.size() && !isSeparator(windowsPath[end])) ++end;
    std::string_view part = windowsPath.substr(0, end);
    windowsPath.remove_prefix(end < windowsPath.size() ? end + 1 : end);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty())
        parts.pop_back();
      else if (!rooted && start.has_relative_path())
        start = start.parent_path();
      continue;
    }
    parts.push_back(part);
  }

  fs::path out = start;
  bool onDisk = true;
  for (std::string_view part : parts) {
    std::optional<std::string> entry;
    if (onDisk) entry = findEntry(out, part);
    if (entry) {
      out /= *entry;
    } else {
      onDisk = false;
      out /= cp1250::toUtf8(part);
    }
  }
  return out;
}

}  // namespace sys
