#pragma once
// The shape of a colour-keyed window: every pixel but those of the key colour.
#include <windows.h>

#include <cstdint>

#include "platform/gfx/bitmap.h"

namespace backend::win32 {

// A region of the pixels that differ from `key` (0xRRGGBB), one rectangle per
// run of a row; null when no pixel is of the key colour (no shape needed).
// The caller owns it (SetWindowRgn takes it over).
HRGN keyedRegion(const gfx::Bitmap& pixels, std::uint32_t key);

}  // namespace backend::win32
