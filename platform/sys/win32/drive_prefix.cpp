#include "platform/sys/path.h"

#include <string>

namespace sys {

// Windows has the drives themselves.
std::filesystem::path drivePrefix(char driveLetter) {
  const char letter = driveLetter >= 'a' && driveLetter <= 'z' ? static_cast<char>(driveLetter - 'a' + 'A') : driveLetter;
  return std::filesystem::path(std::string(1, letter) + ":\\");
}

}  // namespace sys
