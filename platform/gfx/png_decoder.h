#pragma once
// PNG pictures built into the programs (their dense drawings). Only built-in
// bytes come here: a skin file is still a bitmap or a JPEG picture.
#include <cstdint>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace gfx {

// Every pixel opaque, as the PNG holds it. Throws PictureError naming `name`
// when the bytes are no PNG picture or it is larger than kMaxPictureSide.
Bitmap decodeBuiltinPng(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace gfx
