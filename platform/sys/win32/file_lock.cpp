#include "platform/sys/file_lock.h"

#include <windows.h>

#include "platform/sys/win32/wide.h"

namespace sys {

FileLock::FileLock(const std::filesystem::path& lockFile) {
  // Not inherited: a program started while the lock is held must not keep it.
  HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = win32::lastErrno();
    return;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    error_ = win32::lastErrno();
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<NativeHandle>(file);
}

FileLock::~FileLock() {
  if (held()) CloseHandle(reinterpret_cast<HANDLE>(handle_));  // closing releases the lock
}

}  // namespace sys
