#pragma once
// The Windows icon file format: several pictures of one icon, each size its own
// drawing. Small ones are stored as 32-bit bitmaps with alpha (every Windows
// reads those); 256 pixels and more as PNG inside the file, which keeps it small.
#include <cstdint>
#include <vector>

namespace skin {

struct IconPicture {
  int size = 0;                     // width and height, 1 to 256
  std::vector<std::uint32_t> argb;  // straight (not premultiplied) alpha, top row first, size × size
  std::vector<std::uint8_t> png;    // when not empty, stored instead of a bitmap
};

// The .ico file holding the pictures in the order given. Throws on a bad size.
std::vector<std::uint8_t> ico_file(const std::vector<IconPicture>& pictures);

}  // namespace skin
