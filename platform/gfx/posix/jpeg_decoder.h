#pragma once
// JPEG pictures through libjpeg itself. SDL_image's loader decodes a picture
// cut short or with damaged data without a word (libjpeg only warns, and
// fills what is missing with grey); here such a warning refuses the picture,
// as a damaged bitmap is refused.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace gfx::decoder {

// Both throw PictureError naming `name`. decodeJpegFile reads from `stream`,
// which stays the caller's.
Bitmap decodeJpegBytes(std::span<const std::uint8_t> bytes, const std::string& name);
Bitmap decodeJpegFile(std::FILE* stream, const std::string& name);

}  // namespace gfx::decoder
