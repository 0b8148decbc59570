#include "platform/sys/instance_lock.h"

#include <windows.h>

namespace sys {

InstanceLock::InstanceLock(const std::filesystem::path& lockFile) : file_(lockFile) {
  // Not inherited: a program the game starts must not keep the game's lock.
  HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // A folder the game cannot write to (a read-only installation) gets no lock;
  // the game still runs.
  if (file == INVALID_HANDLE_VALUE) return;
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
    elsewhere_ = GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<NativeHandle>(file);
}

InstanceLock::~InstanceLock() {
  if (!held()) return;
  // Removed while still locked, so no other copy can be holding this file.
  DeleteFileW(file_.c_str());
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace sys
