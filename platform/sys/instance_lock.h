#pragma once
// One running copy per installation: the game renames its pictures while it
// loads, so a second copy started from the same folder would take them from
// under the first, and the uninstaller must not delete the files of a game
// that runs. The lock is a file in the installation's DATA folder, locked
// (flock; LockFileEx on Windows) while the copy runs and removed when it ends;
// a copy killed outright leaves the file, but not the lock, behind. The holder
// notes in the file what it holds the lock for, so that a program refused it
// can say why.
//
// A lock that cannot be taken at all (a link or a folder in its place, no
// rights) leaves it unknown whether another copy runs: callers treat that as
// "another copy may be running", never as leave to run unguarded.
#include <filesystem>

#include "platform/sys/native_handle.h"

namespace sys {

class InstanceLock {
 public:
  // What the lock is held for: running the installation's game, or removing it.
  enum class Use { running, removing };

  // Takes the lock on `lockFile` without waiting.
  explicit InstanceLock(const std::filesystem::path& lockFile, Use use = Use::running);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool held() const { return handle_ != kNoHandle; }
  // Another process holds the lock: another copy is running, or the game is
  // being removed (useElsewhere()).
  bool heldElsewhere() const { return elsewhere_; }
  // What the other holder noted; `running` when it noted nothing (yet).
  Use useElsewhere() const { return useElsewhere_; }
  // Why the lock is neither held here nor elsewhere (errno-style;
  // kNotRegularFile when a link, a folder or a device is in its place); 0
  // otherwise.
  int error() const { return error_; }

 private:
  std::filesystem::path file_;
  NativeHandle handle_ = kNoHandle;
  bool elsewhere_ = false;
  Use useElsewhere_ = Use::running;
  int error_ = 0;
};

}  // namespace sys
