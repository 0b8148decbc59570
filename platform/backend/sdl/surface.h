#pragma once
// An SDL surface over a bitmap's pixels, freed with its owner. The bitmap
// must outlive it: the pixels are not copied.
#include <SDL.h>

#include <memory>

#include "platform/gfx/bitmap.h"

namespace backend::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr wrap(const gfx::Bitmap& b);

}  // namespace backend::sdl
