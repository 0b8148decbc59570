#include "platform/sys/readable_file.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/sys/win32/wide.h"

namespace sys {
namespace {

HANDLE handleOf(NativeHandle h) { return reinterpret_cast<HANDLE>(h); }

// Reads at `offset`; false on failure. Fewer bytes than asked only at the end.
bool readAtOffset(HANDLE file, char* into, DWORD count, std::uint64_t offset, DWORD& got) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  if (ReadFile(file, into, count, &got, &at)) return true;
  if (GetLastError() == ERROR_HANDLE_EOF) {
    got = 0;
    return true;
  }
  return false;
}

}  // namespace

ReadableFile::ReadableFile(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error_ = EISDIR;
    return;
  }
  // Others may go on writing, renaming or removing it while we read, as on Linux.
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    error_ = win32::lastErrno();
    return;
  }
  // A device or a pipe under a file's name would block or never end.
  LARGE_INTEGER size{};
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
    error_ = kNotRegularFile;
    CloseHandle(h);
    return;
  }
  handle_ = reinterpret_cast<NativeHandle>(h);
  size_ = static_cast<std::uint64_t>(size.QuadPart);
}

ReadableFile::~ReadableFile() {
  if (isOpen()) CloseHandle(handleOf(handle_));
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), error_(other.error_), size_(other.size_) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    if (isOpen()) CloseHandle(handleOf(handle_));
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
    DWORD got = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    if (!readAtOffset(handleOf(handle_), out.data() + done, chunk, offset + done, got)) {
      error_ = win32::lastErrno();
      return std::nullopt;
    }
    if (got == 0) break;
    done += got;
  }
  out.resize(done);
  return out;
}

std::optional<std::string> ReadableFile::readAll() {
  if (!isOpen()) return std::nullopt;
  // The size known at opening is a hint: a file that grows meanwhile is read to its end.
  std::string out;
  out.reserve(std::min<std::uint64_t>(size_, std::uint64_t{1} << 28));
  char buffer[1 << 16];
  for (std::uint64_t offset = 0;;) {
    DWORD got = 0;
    if (!readAtOffset(handleOf(handle_), buffer, sizeof buffer, offset, got)) {
      error_ = win32::lastErrno();
      return std::nullopt;
    }
    if (got == 0) return out;
    out.append(buffer, got);
    offset += got;
  }
}

NativeHandle ReadableFile::release() { return std::exchange(handle_, kNoHandle); }

}  // namespace sys
