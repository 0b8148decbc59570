/*
 * Resolving runs in three steps: choose a native starting folder, reduce the components by text,
 * then walk down from the start and replace each component by its on-disk name. The walk needs the
 * finished list, since ".." can drop a component that does not exist. findEntry asks diskName for
 * the exact spelling first and reads the folder only when that fails.
 */
#include "platform/sys/path.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/sys/disk_name.h"
#include "platform/sys/name_match.h"
#include "platform/sys/utf8_path.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The on-disk name in `folder` standing for `component`, or nothing.
std::optional<std::string> findEntry(const fs::path& folder, std::string_view component) {
  if (auto found = diskName(folder, cp1250::toUtf8(component))) return found;

  const std::string wanted = names::fold(component);
  std::error_code ec;
  std::optional<std::string> best;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = utf8Of(it->path().filename());
    // A name outside the code page folds to nothing and so never equals `wanted`. Keeping the
    // smallest match makes the result independent of listing order.
    if (names::foldDiskName(name) == wanted && (!best || name < *best)) best = std::move(name);
  }
  return best;
}

}  // namespace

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
    // When no absolute path can be formed, the base is used as it was given.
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
    // The separator is dropped with its component; the last component has none, so only its own
    // length is removed.
    windowsPath.remove_prefix(end < windowsPath.size() ? end + 1 : end);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // With base /g/data, "A\..\..\B" drops A at the first "..", moves the start up to /g at the
      // second and gives /g/B. At the root no relative part is left, so the start stays there.
      if (!parts.empty())
        parts.pop_back();
      else if (!rooted && start.has_relative_path())
        start = start.parent_path();
      continue;
    }
    parts.push_back(part);
  }

  fs::path out = start;
  // Once a component is missing nothing below it can exist, so the remaining ones are appended
  // without reading the disk.
  bool onDisk = true;
  for (std::string_view part : parts) {
    std::optional<std::string> entry;
    if (onDisk) entry = findEntry(out, part);
    if (entry) {
      out /= pathFromUtf8(*entry);
    } else {
      onDisk = false;
      out /= pathFromUtf8(cp1250::toUtf8(part));
    }
  }
  return out;
}

}  // namespace sys
