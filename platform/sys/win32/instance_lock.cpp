#include "platform/sys/instance_lock.h"

#include <windows.h>

#include <string_view>

#include "platform/sys/readable_file.h"
#include "platform/sys/win32/wide.h"

namespace sys {
namespace {

constexpr std::string_view kRemoving = "removing";

// The lock covers one byte 4 GiB in, far beyond the note, so that a program refused the
// lock can still read what its holder noted.
OVERLAPPED lockedRange() {
  OVERLAPPED at{};
  at.OffsetHigh = 1;
  return at;
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& lockFile, Use use) : file_(lockFile) {
  // Not inherited: a program the game starts must not keep the game's lock.
  HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = win32::lastErrno();
    return;
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    error_ = kNotRegularFile;
    CloseHandle(file);
    return;
  }
  OVERLAPPED range = lockedRange();
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
    const DWORD why = GetLastError();
    if (why == ERROR_LOCK_VIOLATION) {
      elsewhere_ = true;
      char noted[16] = {};
      DWORD n = 0;
      if (ReadFile(file, noted, sizeof noted, &n, nullptr) && std::string_view(noted, n) == kRemoving)
        useElsewhere_ = Use::removing;
    } else {
      error_ = win32::errnoFromWin32(why);
    }
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<NativeHandle>(file);
  // Only a note for the message of a program refused the lock: a write that
  // fails changes nothing else.
  const std::string_view note = use == Use::removing ? kRemoving : std::string_view("running");
  DWORD written = 0;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(file))
    WriteFile(file, note.data(), static_cast<DWORD>(note.size()), &written, nullptr);
}

InstanceLock::~InstanceLock() {
  if (!held()) return;
  // Removed while still locked, so no other copy can be holding this file.
  DeleteFileW(file_.c_str());
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace sys
