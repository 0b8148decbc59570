#pragma once
// The window icon's PNG read through libpng, which the font and drawing
// libraries map anyway: the game needs no image library for it.
#include <cstdint>
#include <span>

#include "platform/backend/sdl/surface.h"

namespace backend::sdl {

// The picture as an ARGB surface with straight alpha, as SDL's window icon
// takes it; null (the reason on standard error) when the bytes are no PNG.
SurfacePtr readPngIcon(std::span<const std::uint8_t> png);

}  // namespace backend::sdl
