#include "platform/backend/sdl/png_icon.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>

namespace backend::sdl {

SurfacePtr readPngIcon(std::span<const std::uint8_t> png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    std::fprintf(stderr, "The window icon cannot be read: %s\n", image.message);
    return nullptr;
  }
  // An icon is a few hundred pixels a side; anything larger is no icon of ours.
  if (image.width == 0 || image.height == 0 || image.width > 1024 || image.height > 1024) {
    png_image_free(&image);
    std::fprintf(stderr, "The window icon cannot be read: it is %ux%u pixels\n", image.width, image.height);
    return nullptr;
  }
  // BGRA bytes are SDL's ARGB8888 on a little-endian machine, ARGB bytes on a big-endian one.
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                    32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    png_image_free(&image);
    std::fprintf(stderr, "The window icon cannot be read: %s\n", SDL_GetError());
    return nullptr;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    std::fprintf(stderr, "The window icon cannot be read: %s\n", image.message);
    return nullptr;
  }
  return surface;
}

}  // namespace backend::sdl
