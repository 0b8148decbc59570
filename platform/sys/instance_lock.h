#pragma once
// One running copy per installation: the game renames its pictures while it
// loads, so a second copy started from the same folder would take them from
// under the first. The lock is a file in the installation's DATA folder,
// locked (flock; LockFileEx on Windows) while the copy runs and removed when it ends; a copy killed
// outright leaves the file, but not the lock, behind.
#include <filesystem>

#include "platform/sys/native_handle.h"

namespace sys {

class InstanceLock {
 public:
  // Takes the lock on `lockFile` without waiting.
  explicit InstanceLock(const std::filesystem::path& lockFile);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Another process holds the lock: another copy is running.
  bool heldElsewhere() const { return elsewhere_; }
  bool held() const { return handle_ != kNoHandle; }

 private:
  std::filesystem::path file_;
  NativeHandle handle_ = kNoHandle;
  bool elsewhere_ = false;
};

}  // namespace sys
