#pragma once
// What a picture file says about itself before anything is decoded: its kind
// and its size. The loader refuses a picture whose header claims a size no
// skin needs, before a decoder reserves memory for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace gfx {

enum class PictureKind { Bitmap, Jpeg };

struct PictureHeader {
  PictureKind kind = PictureKind::Bitmap;
  int width = 0, height = 0;
};

// The largest side a picture may have: the skin's pictures are a few hundred
// pixels, the window is stretched from them.
inline constexpr int kMaxPictureSide = 4096;

// Reads up to `count` bytes at `offset` (fewer at the end); nothing on a read error.
using ByteReader = std::function<std::optional<std::string>(std::uint64_t offset, std::size_t count)>;

// The header's kind and size; nothing when the bytes are neither a Windows
// bitmap nor a JPEG picture, or the header is cut short or malformed.
std::optional<PictureHeader> readPictureHeader(const ByteReader& read);

}  // namespace gfx
