#pragma once
// PNG encoding of a drawn Cairo picture, alpha channel included.
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace skin {

// The PNG file of an image surface (Cairo undoes the premultiplied alpha). Throws on failure.
std::vector<std::uint8_t> png_of(cairo_surface_t* surface);

}  // namespace skin
