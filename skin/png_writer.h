#pragma once
// PNG encoding of a drawn Cairo picture, alpha channel included.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "skin/image.h"

namespace skin {

// The PNG file of an image surface (Cairo undoes the premultiplied alpha). Throws on failure.
std::vector<std::uint8_t> png_of(cairo_surface_t* surface);

// The PNG file of a finished picture, every pixel opaque and exact: a key colour stays the key colour.
std::vector<std::uint8_t> opaque_png(const Image& image);

}  // namespace skin
