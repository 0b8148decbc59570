#pragma once
// Renders compared against small reference pictures kept with the tests
// (tests/game/reference/*.png). A render is halved in both directions before
// the comparison, and a reference keeps eight levels of each colour channel,
// which keeps the files small (a few kilobytes each); a pixel counts as
// changed when a channel moved by more than those levels, font hinting and
// scaling together can move it.
//
// When a change of the picture is meant, `scripts/update-references` writes
// the references anew (it sets TRVL_UPDATE_REFERENCES=1).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gfx/bitmap.h"

namespace reference {

inline std::filesystem::path folder() { return std::filesystem::path(TRVL_SOURCE_DIR) / "tests/game/reference"; }

// Each pixel the average of a 2 x 2 block.
inline gfx::Bitmap halved(const gfx::Bitmap& full) {
  gfx::Bitmap out(full.width() / 2, full.height() / 2);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const gfx::Color c = full.pixel(2 * x + dx, 2 * y + dy);
          r += c.r(), g += c.g(), b += c.b();
        }
      out.row(y)[x] = gfx::Color(r / 4, g / 4, b / 4).rgb;
    }
  return out;
}

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// The nearest of eight levels 0, 36, 73, ... 255: at most 18 away.
inline std::uint8_t level(int channel) { return static_cast<std::uint8_t>((channel * 7 + 127) / 255 * 255 / 7); }

// Saves the picture with eight levels a channel, which a PNG packs tightly.
inline bool savePng(const gfx::Bitmap& picture, const std::filesystem::path& file) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!s) return false;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < picture.width(); ++x) {
      const gfx::Color c = picture.pixel(x, y);
      row[3 * x] = level(c.r()), row[3 * x + 1] = level(c.g()), row[3 * x + 2] = level(c.b());
    }
  }
  return IMG_SavePNG(s.get(), file.c_str()) == 0;
}

// An empty bitmap when the file is missing or unreadable.
inline gfx::Bitmap loadPng(const std::filesystem::path& file) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return {};
  Surface rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) return {};
  gfx::Bitmap out(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
    for (int x = 0; x < rgb->w; ++x) out.row(y)[x] = gfx::Color(row[3 * x], row[3 * x + 1], row[3 * x + 2]).rgb;
  }
  return out;
}

// How far a channel may move, and how many pixels (per ten thousand) may move
// further: a caption two pixels smaller is more.
inline constexpr int kChannelTolerance = 40;
inline constexpr int kChangedPer10000 = 10;

// Compares the render (full size) with the reference of that name, or writes
// the reference when an update is asked for. A render that differs is saved
// beside the build's screens as "<name>.actual.png" for a look.
inline testing::AssertionResult matches(const gfx::Bitmap& render, const std::string& name,
                                        const std::filesystem::path& actualFolder) {
  const gfx::Bitmap small = halved(render);
  const std::filesystem::path file = folder() / (name + ".png");
  if (const char* update = std::getenv("TRVL_UPDATE_REFERENCES"); update && std::string(update) == "1") {
    std::filesystem::create_directories(file.parent_path());
    if (!savePng(small, file)) return testing::AssertionFailure() << "cannot write " << file;
    return testing::AssertionSuccess();
  }
  const gfx::Bitmap expected = loadPng(file);
  // Beside the render itself, which lies in its size's folder already.
  const std::filesystem::path actual = actualFolder / (std::filesystem::path(name).filename().string() + ".actual.png");
  auto failure = [&] {
    std::filesystem::create_directories(actualFolder);
    savePng(small, actual);
    return testing::AssertionFailure();
  };
  if (expected.empty())
    return failure() << "no reference " << file << "; scripts/update-references makes it";
  if (expected.size() != small.size())
    return failure() << name << ": " << small.width() << "x" << small.height() << " against the reference's "
                     << expected.width() << "x" << expected.height();
  long changed = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const gfx::Color a = small.pixel(x, y), b = expected.pixel(x, y);
      if (std::abs(a.r() - b.r()) > kChannelTolerance || std::abs(a.g() - b.g()) > kChannelTolerance ||
          std::abs(a.b() - b.b()) > kChannelTolerance)
        ++changed;
    }
  const long allowed = static_cast<long>(small.width()) * small.height() * kChangedPer10000 / 10000;
  if (changed > allowed)
    return failure() << name << ": " << changed << " pixels differ from the reference (at most " << allowed
                     << "); the render is in " << actual;
  return testing::AssertionSuccess();
}

}  // namespace reference
