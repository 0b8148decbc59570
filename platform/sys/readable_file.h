#pragma once
// Opening the game's own files (pictures, sounds, the registry, the
// configuration) for reading without being trapped by what lies in their
// place: only a regular file is opened, and opening never waits, so a FIFO or
// a device put under a file's name is refused at once instead of blocking the
// game for good. A failure keeps its reason for the player's message.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sys/native_handle.h"

namespace sys {

// errno-style reasons; kNotRegularFile when something else than a file (a
// FIFO, a socket, a device) carries the name.
inline constexpr int kNotRegularFile = -1;

// The reason for a failed file operation as the player reads it (Polish,
// UTF-8, no full stop): "brak miejsca na dysku", "brak uprawnień", ...
std::string describeFileError(int error);

class ReadableFile {
 public:
  explicit ReadableFile(const std::filesystem::path& file);
  ~ReadableFile();
  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  bool isOpen() const { return handle_ != kNoHandle; }
  // Why opening or the latest read failed; 0 when nothing did.
  int error() const { return error_; }
  std::string reason() const { return describeFileError(error_); }

  std::uint64_t size() const { return size_; }
  // Up to `count` bytes from `offset`, fewer at the end of the file; nothing
  // when reading fails (error() says why).
  std::optional<std::string> readAt(std::uint64_t offset, std::size_t count);
  // The whole content; nothing when reading fails.
  std::optional<std::string> readAll();

  // The open file, given away (the caller closes it); kNoHandle when closed.
  NativeHandle release();

 private:
  NativeHandle handle_ = kNoHandle;
  int error_ = 0;
  std::uint64_t size_ = 0;
};

}  // namespace sys
