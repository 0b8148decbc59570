#pragma once
// Decoding through Windows' own imaging (WIC), shared by the skin's pictures
// and the built-in PNG drawings.
#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace gfx::wic {

// The picture in `bytes` by the decoder of `container` (GUID_ContainerFormat...),
// converted to 32-bit BGRX, which is our 0xFFRRGGBB with the top byte set.
// Throws PictureError naming `name` when it cannot be decoded or is larger than kMaxPictureSide.
Bitmap decode(std::span<const std::uint8_t> bytes, const GUID& container, const std::string& name);

}  // namespace gfx::wic
