/*
 * Checks each letter's drivePrefix folder except that of C, which is entered first, so the list
 * needs sorting at the end.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/sys/folders.h"
#include "platform/sys/path.h"

namespace fs = std::filesystem;

namespace sys {

std::vector<char> mappedDrives() {
  std::vector<char> drives{'C'};
  for (char d = 'A'; d <= 'Z'; ++d) {
    std::error_code ec;
    if (d != 'C' && fs::is_directory(drivePrefix(d), ec)) drives.push_back(d);
  }
  std::sort(drives.begin(), drives.end());
  return drives;
}

}  // namespace sys
