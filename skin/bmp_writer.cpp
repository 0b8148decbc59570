/*
 * Turns an Image into the bytes of an uncompressed 24-bit Windows bitmap, built in memory and
 * returned. The sizes are worked out first because the headers state them ahead of the pixels, and
 * the rows written afterwards must add up to exactly those sizes.
 */
#include "skin/bmp_writer.h"

#include <cstddef>

namespace skin {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dpi

// Shifting puts the low byte first whatever the host's byte order, as BMP fields require: 0x1234
// goes out as 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const Image& image) {
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  // Width 5 has 15 bytes of colour, and (15 + 3) & ~3 gives 16.
  const std::uint32_t row_bytes = (width * 3 + 3) & ~3u;  // rows are padded to 4 bytes
  const std::uint32_t pixel_bytes = row_bytes * height;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

  std::vector<std::uint8_t> out;
  out.reserve(offset + pixel_bytes);

  out.push_back('B');
  out.push_back('M');
  put32(out, offset + pixel_bytes);
  put32(out, 0);  // reserved
  put32(out, offset);

  put32(out, kInfoHeaderSize);
  put32(out, width);
  put32(out, height);  // positive: bottom-up
  put16(out, 1);       // planes
  put16(out, 24);      // bits per pixel
  put32(out, 0);       // BI_RGB
  put32(out, pixel_bytes);
  put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
  put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
  put32(out, 0);  // colours used
  put32(out, 0);  // important colours

  // The positive height in the header promises the bottom row first, so y counts down.
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = image.at(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    // Fills the row up to row_bytes: one zero for width 5, none for width 4.
    for (std::uint32_t pad = width * 3; pad < row_bytes; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace skin
