#include "platform/sys/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <utility>

namespace sys {

ReadableFile::ReadableFile(const std::filesystem::path& file) {
  // O_NONBLOCK: opening a FIFO without a writer would wait for one for ever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
    ::close(fd);
    return;
  }
  // Reads of a regular file never wait anyway; plain blocking reads from here.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle_ = fd;
  size_ = static_cast<std::uint64_t>(st.st_size);
}

ReadableFile::~ReadableFile() {
  if (isOpen()) ::close(static_cast<int>(handle_));
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), error_(other.error_), size_(other.size_) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    if (isOpen()) ::close(static_cast<int>(handle_));
    handle_ = std::exchange(other.handle_, kNoHandle);
    error_ = other.error_;
    size_ = other.size_;
  }
  return *this;
}

std::optional<std::string> ReadableFile::readAt(std::uint64_t offset, std::size_t count) {
  if (!isOpen()) return std::nullopt;
  std::string out(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(static_cast<int>(handle_), out.data() + done, count - done, static_cast<off_t>(offset + done));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return std::nullopt;
    }
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return out;
}

std::optional<std::string> ReadableFile::readAll() {
  if (!isOpen()) return std::nullopt;
  // The size known at opening is a hint: a file that grows meanwhile is read to its end.
  std::string out;
  // A sparse or lying size reserves no more than a big real file would need.
  out.reserve(std::min<std::uint64_t>(size_, std::uint64_t{1} << 28));
  char buffer[1 << 16];
  for (std::uint64_t offset = 0;;) {
    const ssize_t n = ::pread(static_cast<int>(handle_), buffer, sizeof buffer, static_cast<off_t>(offset));
    if (n == 0) return out;
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return std::nullopt;
    }
    out.append(buffer, static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
}

NativeHandle ReadableFile::release() { return std::exchange(handle_, kNoHandle); }

}  // namespace sys
