#include "platform/sys/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace sys {

InstanceLock::InstanceLock(const std::filesystem::path& lockFile) : file_(lockFile) {
  // Close-on-exec: a program the game starts must not keep the game's lock.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A folder the game cannot write to (a read-only installation) gets no lock;
  // the game still runs.
  if (fd < 0) return;
  int result = 0;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    elsewhere_ = errno == EWOULDBLOCK;
    ::close(fd);
    return;
  }
  handle_ = fd;
}

InstanceLock::~InstanceLock() {
  if (!held()) return;
  // Removed while still locked, so no other copy can be holding this file.
  ::unlink(file_.c_str());
  ::close(static_cast<int>(handle_));
}

}  // namespace sys
