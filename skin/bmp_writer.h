#pragma once
// Windows BMP encoding: BITMAPINFOHEADER, bottom-up rows, uncompressed 24-bit BGR.
// That is the one layout every loader the game meets reads without surprises.
#include <cstdint>
#include <vector>

#include "skin/image.h"

namespace skin {

std::vector<std::uint8_t> encode_bmp(const Image& image);

}  // namespace skin
