/*
 * Describes a bitmap's memory to SDL as a 32-bit ARGB surface.
 */
#include "platform/backend/sdl/surface.h"

namespace backend::sdl {

SurfacePtr wrap(const gfx::Bitmap& b) {
  // Drawing on the surface would write into the const bitmap; the result is null if SDL fails.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(b.data()), b.width(), b.height(), 32,
                                                       b.width() * 4, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace backend::sdl
