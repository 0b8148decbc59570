#include "platform/gfx/picture_header.h"

#include <cstdlib>
#include <limits>

namespace gfx {
namespace {

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::uint32_t be16(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// Sizes beyond int are reported as the largest int: refused all the same.
int clampSide(std::int64_t v) {
  return v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(v);
}

std::optional<PictureHeader> bitmapHeader(const std::string& head) {
  if (head.size() < 26) return std::nullopt;
  const std::uint32_t infoSize = le(head, 14, 4);
  PictureHeader h{PictureKind::Bitmap, 0, 0};
  if (infoSize == 12) {  // the old core header: 16-bit sizes
    h.width = static_cast<int>(le(head, 18, 2));
    h.height = static_cast<int>(le(head, 20, 2));
  } else if (infoSize >= 16) {
    const auto width = static_cast<std::int32_t>(le(head, 18, 4));
    const auto height = static_cast<std::int32_t>(le(head, 22, 4));
    // A negative height marks rows stored top-down.
    h.width = width;
    h.height = clampSide(std::llabs(static_cast<std::int64_t>(height)));
  } else {
    return std::nullopt;
  }
  return h;
}

bool isStartOfFrame(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the frame header; every segment is skipped by its
// length, so a long EXIF block costs one read, not its size.
std::optional<PictureHeader> jpegHeader(const ByteReader& read) {
  std::uint64_t at = 2;
  for (int segments = 0; segments < 100000; ++segments) {
    auto mark = read(at, 2);
    if (!mark || mark->size() < 2 || static_cast<unsigned char>((*mark)[0]) != 0xFF) return std::nullopt;
    const unsigned marker = static_cast<unsigned char>((*mark)[1]);
    if (marker == 0xFF) {  // a fill byte before the marker
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a segment
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or data before any frame
    auto segment = read(at + 2, isStartOfFrame(marker) ? 7 : 2);
    if (!segment || segment->size() < 2) return std::nullopt;
    const std::uint32_t length = be16(*segment, 0);
    if (length < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      if (segment->size() < 7) return std::nullopt;
      return PictureHeader{PictureKind::Jpeg, static_cast<int>(be16(*segment, 5)), static_cast<int>(be16(*segment, 3))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(const ByteReader& read) {
  auto head = read(0, 26);
  if (!head || head->size() < 2) return std::nullopt;
  if ((*head)[0] == 'B' && (*head)[1] == 'M') return bitmapHeader(*head);
  if (static_cast<unsigned char>((*head)[0]) == 0xFF && static_cast<unsigned char>((*head)[1]) == 0xD8)
    return jpegHeader(read);
  return std::nullopt;
}

}  // namespace gfx
