#pragma once
// An exclusive lock between processes, held on a separate lock file (flock;
// LockFileEx on Windows),
// so the file it guards can be replaced by rename while the lock is held. The
// lock file is left in place: removing it would let two processes lock two
// different files of the same name.
#include <filesystem>

#include "platform/sys/native_handle.h"

namespace sys {

class FileLock {
 public:
  // Creates the lock file when missing and waits until the lock is ours.
  // held() is false when the file cannot be opened or locked.
  explicit FileLock(const std::filesystem::path& lockFile);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return handle_ != kNoHandle; }
  // Why the lock is not held (errno-style); 0 when it is.
  int error() const { return error_; }

 private:
  NativeHandle handle_ = kNoHandle;
  int error_ = 0;
};

}  // namespace sys
