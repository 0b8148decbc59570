/*
 * Moves pictures between gfx::Bitmap and PNG files by way of an SDL surface of three bytes a
 * pixel, red first. Both directions walk the surface row by row through rowOf, and the unique_ptr
 * alias frees surfaces on every return.
 */
#include "support/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace testing_png {
namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Rows lie pitch bytes apart, not 3 * width, as SDL may pad them: 5 pixels take 15 bytes, but the
// next row can start at 16.
std::uint8_t* rowOf(const SDL_Surface& s, int y) {
  return static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
}

}  // namespace

bool save(const gfx::Bitmap& picture, const std::filesystem::path& file) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!s) return false;
  for (int y = 0; y < picture.height(); ++y) {
    std::uint8_t* row = rowOf(*s, y);
    for (int x = 0; x < picture.width(); ++x) {
      const gfx::Color c = picture.pixel(x, y);
      row[3 * x] = c.r(), row[3 * x + 1] = c.g(), row[3 * x + 2] = c.b();
    }
  }
  return IMG_SavePNG(s.get(), file.c_str()) == 0;
}

gfx::Bitmap load(const std::filesystem::path& file) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return {};
  // The file may hold a palette, grey or alpha, so it is brought to the layout the loop below
  // indexes.
  Surface rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) return {};
  gfx::Bitmap out(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const std::uint8_t* row = rowOf(*rgb, y);
    for (int x = 0; x < rgb->w; ++x) out.row(y)[x] = gfx::Color(row[3 * x], row[3 * x + 1], row[3 * x + 2]).rgb;
  }
  return out;
}

}  // namespace testing_png
