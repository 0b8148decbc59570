/*
 * Lists drive letters from A to Z by GetLogicalDrives' bits (bit 3 is D), always including C.
 */
#include <windows.h>

#include "platform/sys/folders.h"

namespace sys {

std::vector<char> mappedDrives() {
  const DWORD present = GetLogicalDrives();
  std::vector<char> drives;
  for (int i = 0; i < 26; ++i)
    if ((present & (1u << i)) || 'A' + i == 'C') drives.push_back(static_cast<char>('A' + i));
  return drives;
}

}  // namespace sys
