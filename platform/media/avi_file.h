#pragma once
// What an AVI file holds, read from its headers and the list of its chunks
// without reading the pictures and the sound themselves: the picture stream
// and where each of its frames lies, the first sound stream and where its
// data lies, and how long the file plays. Reading this takes a few hundred
// small reads, so a player knows the length at its open.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/device.h"

namespace media {

// Where one chunk's data lies in the file.
struct AviChunk {
  std::uint64_t offset = 0;
  std::uint32_t size = 0;
  friend bool operator==(const AviChunk&, const AviChunk&) = default;
};

struct AviPictures {
  std::string compression;  // the four characters of the codec, e.g. "CRAM"
  int width = 0, height = 0, bitsPerPixel = 0;
  // One frame lasts scale / rate seconds.
  std::uint32_t scale = 0, rate = 0;
  std::vector<AviChunk> frames;  // in playing order; an empty one repeats the frame before
  std::vector<bool> key;         // frames the index marks as whole pictures (the first always is)
  // When frame `index` is due, in milliseconds from the start.
  Millis due(std::int64_t index) const;
  // The frame showing at `at` milliseconds (the last one after the end).
  std::int64_t frameAt(Millis at) const;
  Millis end() const { return due(static_cast<std::int64_t>(frames.size())); }
};

struct AviSound {
  int formatTag = 0;  // 1: PCM
  int channels = 0, rate = 0, bitsPerSample = 0, blockAlign = 0;
  std::uint32_t bytesPerSecond = 0;
  std::vector<AviChunk> chunks;  // in playing order
  std::uint64_t bytes = 0;       // all chunks together
};

struct AviFile {
  AviPictures pictures;
  std::optional<AviSound> sound;
  // The longer of the pictures and the sound.
  Millis length() const;
};

// Throws DeviceError with the reason when `in` is no AVI file with a picture
// stream and at least one frame, or its chunks run past its end.
AviFile readAviFile(std::istream& in);

}  // namespace media
