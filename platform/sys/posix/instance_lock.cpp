#include "platform/sys/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/sys/readable_file.h"

namespace sys {
namespace {

constexpr std::string_view kRemoving = "removing";

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& lockFile, Use use) : file_(lockFile) {
  // Close-on-exec: a program the game starts must not keep the game's lock.
  // A link in the lock's place is refused (O_NOFOLLOW), and so is anything
  // but a regular file: either could stand for a lock no other copy sees.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    error_ = errno == ELOOP ? kNotRegularFile : errno;
    return;
  }
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    error_ = known ? kNotRegularFile : errno;
    ::close(fd);
    return;
  }
  int result = 0;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (errno == EWOULDBLOCK) {
      elsewhere_ = true;
      char noted[16] = {};
      const ssize_t n = ::pread(fd, noted, sizeof noted, 0);
      if (n > 0 && std::string_view(noted, static_cast<std::size_t>(n)) == kRemoving) useElsewhere_ = Use::removing;
    } else {
      error_ = errno;
    }
    ::close(fd);
    return;
  }
  handle_ = fd;
  // Only a note for the message of a program refused the lock: a write that
  // fails (a full disk) changes nothing else.
  const std::string_view note = use == Use::removing ? kRemoving : std::string_view("running");
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, note.data(), note.size(), 0) < 0) ::ftruncate(fd, 0);
}

InstanceLock::~InstanceLock() {
  if (!held()) return;
  // Removed while still locked, so no other copy can be holding this file.
  ::unlink(file_.c_str());
  ::close(static_cast<int>(handle_));
}

}  // namespace sys
