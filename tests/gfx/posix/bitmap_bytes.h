#pragma once
// Windows bitmaps written byte by byte, for headers no encoder would write.
#include <cstdint>
#include <string>

namespace testing_gfx {

inline void put16(std::string& b, std::size_t at, unsigned v) {
  b[at] = static_cast<char>(v & 255), b[at + 1] = static_cast<char>(v >> 8);
}
inline void put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// A BITMAPINFOHEADER bitmap with any claimed size, `bits` per pixel and
// `compression`: `extra` (a palette or bit masks), then `data`. `colours` is
// the palette's size as the header gives it (by default what `extra` holds).
inline std::string bitmapBytes(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression,
                               const std::string& extra, const std::string& data, std::uint32_t colours = 0) {
  std::string b(54, '\0');
  b[0] = 'B', b[1] = 'M';
  put32(b, 2, static_cast<std::uint32_t>(54 + extra.size() + data.size()));
  put32(b, 10, static_cast<std::uint32_t>(54 + extra.size()));
  put32(b, 14, 40);
  put32(b, 18, static_cast<std::uint32_t>(width));
  put32(b, 22, static_cast<std::uint32_t>(height));
  put16(b, 26, 1);
  put16(b, 28, static_cast<unsigned>(bits));
  put32(b, 30, compression);
  put32(b, 46, colours ? colours : static_cast<std::uint32_t>(bits <= 8 ? extra.size() / 4 : 0));
  return b + extra + data;
}

}  // namespace testing_gfx
