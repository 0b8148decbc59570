#pragma once
// Decodes the pictures into plain pixels the way the game reads them: a BMP
// picture with SDL, a built-in PNG one with the game's own reader.
#include <SDL.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gfx/png_decoder.h"
#include "skin/builtin.h"

namespace skin_test {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kMagenta{255, 0, 255};

// A blend of a drawn colour towards the key colour: it survives keying as a pink fringe.
inline bool almost_magenta(Rgb c) { return c != kMagenta && c.r > 200 && c.b > 200 && c.g < 80; }

struct Picture {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;  // as stored in the file
  std::vector<Rgb> pixels;

  bool valid() const { return width > 0; }
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool drawn(int x, int y) const { return at(x, y) != kMagenta; }
};

inline Picture decode_bmp(std::span<const std::uint8_t> bytes) {
  struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
  if (bytes.empty()) return {};
  Surface loaded(SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!loaded) return {};
  Surface rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) return {};
  Picture out{rgb->w, rgb->h, loaded->format->BitsPerPixel, {}};
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
    for (int x = 0; x < rgb->w; ++x) out.pixels.push_back({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
  }
  return out;
}

inline Picture decode_png(std::span<const std::uint8_t> bytes) {
  // The header chunk's bit depth and colour type (2: RGB, 6: RGBA) give the stored bits.
  if (!gfx::isPng(bytes) || bytes.size() < 26) return {};
  gfx::Bitmap bitmap;
  try {
    bitmap = gfx::decodeBuiltinPng(bytes, "test");
  } catch (const std::exception&) {
    return {};
  }
  const int channels = bytes[25] == 2 ? 3 : bytes[25] == 6 ? 4 : 1;
  Picture out{bitmap.width(), bitmap.height(), bytes[24] * channels, {}};
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) {
      const gfx::Color c = bitmap.pixel(x, y);
      out.pixels.push_back({std::uint8_t(c.r()), std::uint8_t(c.g()), std::uint8_t(c.b())});
    }
  return out;
}

// A picture built into the executables, by resource name: PNG, or BMP for the cursor.
inline Picture decode(std::string_view name) {
  const auto bytes = skin::builtin(name);
  return gfx::isPng(bytes) ? decode_png(bytes) : decode_bmp(bytes);
}

}  // namespace skin_test
