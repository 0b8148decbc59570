#include "platform/sys/file_moves.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace sys {

bool renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  const int error = errno;
  std::error_code ec;
  switch (error) {
    case EINVAL:  // the file system cannot refuse to replace: look first
    case ENOSYS:
      if (entryExists(to)) return false;
      fs::rename(from, to, ec);
      return !ec;
    case EXDEV:  // another file system: Windows moves a file there by copying
      if (!fs::is_regular_file(fs::symlink_status(from, ec))) return false;
      if (!fs::copy_file(from, to, fs::copy_options::none, ec)) return false;
      if (fs::remove(from, ec)) return true;
      fs::remove(to, ec);
      return false;
    default:
      return false;
  }
}

bool changeNameCase(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

}  // namespace sys
