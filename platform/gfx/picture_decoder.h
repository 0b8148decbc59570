#pragma once
// The platform's picture decoders, behind decodePicture and loadPicture
// (picture.h), which check the header first: `kind` is what it says.
#include <cstdint>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture_header.h"

namespace sys {
class ReadableFile;
}

namespace gfx::decoder {

// Both throw PictureError naming `name` when the picture cannot be decoded.
Bitmap decodeBytes(std::span<const std::uint8_t> bytes, PictureKind kind, const std::string& name);
// Reads from the open file, which it takes over.
Bitmap decodeFile(sys::ReadableFile& file, PictureKind kind, const std::string& name);

}  // namespace gfx::decoder
