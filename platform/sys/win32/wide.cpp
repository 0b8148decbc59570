/*
 * Converts text between code page 1250 and UTF-16, and turns Windows error numbers into errno
 * values. Both text directions go one unit at a time and drop what has no counterpart instead of
 * failing, so the output can be shorter than the input.
 */
#include "platform/sys/win32/wide.h"

#include <windows.h>

#include <cerrno>

#include "platform/sys/cp1250.h"

namespace sys::win32 {

std::wstring wideFromCp1250(std::string_view cp1250) {
  std::wstring out;
  out.reserve(cp1250.size());
  for (char c : cp1250) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. A result of 0
    // marks a hole, except for byte 0 itself.
    const char32_t u = cp1250::toUnicode(static_cast<unsigned char>(c));
    // Every character of the code page lies in the basic plane; its holes are dropped.
    if (u != 0 || c == 0) out.push_back(static_cast<wchar_t>(u));
  }
  return out;
}

std::string cp1250FromWide(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (wchar_t w : wide)
    if (auto c = cp1250::fromUnicode(static_cast<char32_t>(w))) out.push_back(static_cast<char>(*c));
  return out;
}

int errnoFromWin32(unsigned long error) {
  switch (error) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DIRECTORY: return ENOTDIR;
    // Any error not listed becomes EIO, so a failure never maps to 0.
    default: return EIO;
  }
}

// Call it right after the failed call, before a cleanup such as CloseHandle can replace the
// thread's last error.
int lastErrno() { return errnoFromWin32(GetLastError()); }

}  // namespace sys::win32
