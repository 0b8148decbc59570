#pragma once
// JPEG encoding of the opaque backgrounds, through SDL2_image (libjpeg underneath).
#include <cstdint>
#include <vector>

#include "skin/image.h"

namespace skin {

// Baseline JPEG of the picture at the given quality (1 to 100). Throws on failure.
std::vector<std::uint8_t> encode_jpeg(const Image& image, int quality = 90);

}  // namespace skin
