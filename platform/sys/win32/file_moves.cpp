#include "platform/sys/file_moves.h"

#include <windows.h>

#include <string>

#include "platform/sys/disk_name.h"
#include "platform/sys/utf8_path.h"

namespace sys {

// Without MOVEFILE_REPLACE_EXISTING the system itself refuses an existing
// target; MOVEFILE_COPY_ALLOWED moves a file to another disk by copying.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
}

// Windows renames a.txt to A.TXT in place. Wine, on a case-sensitive disk,
// may find the target to be the source itself and change nothing; a detour
// through a free temporary name does it there.
bool changeNameCase(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::string wanted = utf8Of(to.filename());
  auto renamed = [&] { return diskName(to.parent_path(), wanted) == wanted; };
  if (MoveFileExW(from.c_str(), to.c_str(), 0) && renamed()) return true;
  for (int n = 0; n < 100; ++n) {
    std::filesystem::path detour = from;
    detour += L".case-" + std::to_wstring(n);
    if (!MoveFileExW(from.c_str(), detour.c_str(), 0)) {
      if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS) continue;
      return false;
    }
    if (MoveFileExW(detour.c_str(), to.c_str(), 0)) return true;
    MoveFileExW(detour.c_str(), from.c_str(), 0);  // back as it was
    return false;
  }
  return false;
}

}  // namespace sys
