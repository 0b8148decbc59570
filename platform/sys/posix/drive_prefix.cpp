/*
 * Builds a drive's folder path from the environment, turning to the user database for the home
 * folder when HOME is unset or empty.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sys/path.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // sysconf returns -1 when it has no figure to give, so a fixed size stands in.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 even when the user has no entry; `found` is then null.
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
  // 'C' becomes 'c'; lower-case letters lie above 'Z' and pass through unchanged.
  char letter = isDriveLetter(driveLetter) && driveLetter <= 'Z'
                    ? static_cast<char>(driveLetter - 'A' + 'a')
                    : driveLetter;
  return dataHome / "tramvel" / (std::string("drive_") + letter);
}

}  // namespace sys
