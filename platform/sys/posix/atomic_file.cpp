/*
 * Replacing and copying both write a temporary file beside the target and rename it over the
 * target only once everything has succeeded, so a reader sees the old content or the new, never a
 * part. A failure removes the temporary and reports the errno of the step that failed.
 * writeNewFile writes under the final name directly, as there is no earlier content to keep.
 * removeStaleTemporaries clears temporaries that an interrupted run left behind, recognising them
 * by the mark and length of their names.
 */
#include "platform/sys/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace sys {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked, so the rest is sent in the next round; a call
    // interrupted by a signal is repeated.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes, flushes and closes; the descriptor is closed in every case. The
// reason of a failure is left in errno.
bool finish(int fd, std::string_view bytes) {
  // The data is flushed before the caller renames the file, so the new name does not reach the
  // disk ahead of its content.
  const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close may overwrite errno, so the earlier reason is kept and put back.
  const int reason = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) errno = reason;
  return closed && ok;
}

bool failed(int* error) {
  if (error) *error = errno;
  return false;
}

// Makes a rename or a new name in `folder` survive a power loss.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceFileAtomically(const fs::path& file, std::string_view bytes, int* error) {
  // The temporary lies in the target's folder because rename works only within one file system.
  // mkostemp replaces the six X characters to make an unused name.
  std::string name = file.string() + std::string(kTemporaryMark) + "XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return failed(error);
  // mkostemp creates the file for its owner only, so the permissions of the file being replaced
  // are carried over; a new file gets 0644.
  struct stat old {};
  ::fchmod(fd, ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  if (!finish(fd, bytes) || ::rename(name.c_str(), file.c_str()) != 0) {
    // unlink may change errno, so the reason is saved around it.
    const int reason = errno;
    ::unlink(name.c_str());
    errno = reason;
    return failed(error);
  }
  syncFolder(file.parent_path());
  return true;
}

bool copyFileAtomically(const fs::path& from, const fs::path& to, CopyFailure* failure) {
  const auto fail = [failure](int reason, bool atSource) {
    if (failure) *failure = {reason, atSource};
    errno = reason;
    return false;
  };
  const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return fail(errno, true);
  struct stat info {};
  const int statResult = ::fstat(source, &info);
  // The reason is fixed before close can change errno: EISDIR for a folder, EINVAL for anything
  // else that is not a regular file.
  const int statReason = statResult != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  if (statResult != 0 || !S_ISREG(info.st_mode)) {
    ::close(source);
    return fail(statReason, true);
  }
  std::string name = to.string() + std::string(kTemporaryMark) + "XXXXXX";
  const int target = ::mkostemp(name.data(), O_CLOEXEC);
  if (target < 0) {
    const int reason = errno;
    ::close(source);
    return fail(reason, false);
  }
  ::fchmod(target, info.st_mode & 07777);
  // Zero means that no step has failed so far; the rename happens only in that case. `atSource`
  // tells the caller which of the two files the reason belongs to.
  int reason = 0;
  bool atSource = false;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(source, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = errno;
      atSource = true;
    }
    if (n <= 0) break;
    if (!writeAll(target, std::string_view(buffer, static_cast<std::size_t>(n)))) {
      reason = errno;
      break;
    }
  }
  ::close(source);
  // Some file systems report a full disk only when the file is closed.
  if (::close(target) != 0 && reason == 0) reason = errno;
  if (reason == 0 && ::rename(name.c_str(), to.c_str()) != 0) reason = errno;
  if (reason == 0) return true;
  ::unlink(name.c_str());
  return fail(reason, atSource);
}

void removeStaleTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // mkostemp adds six characters after the mark. For "save.dat" the prefix "save.dat.tmp-" has
    // 13, so only names of 19 characters match.
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

bool writeNewFile(const fs::path& file, std::string_view bytes, int* error) {
  // O_EXCL fails when the name is already taken, even by a link, so the unlink below removes only
  // a file created here.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return failed(error);
  if (!finish(fd, bytes)) {
    const int reason = errno;
    ::unlink(file.c_str());
    errno = reason;
    return failed(error);
  }
  syncFolder(file.parent_path());
  return true;
}

}  // namespace sys
