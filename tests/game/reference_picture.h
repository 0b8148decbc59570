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
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gfx/bitmap.h"
#include "support/platform_facts.h"
#include "support/png_file.h"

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

// Each pixel the average of the square of side 2 * radius + 1 around it (as
// far as the picture reaches).
inline gfx::Bitmap blurred(const gfx::Bitmap& picture, int radius) {
  gfx::Bitmap out(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      int r = 0, g = 0, b = 0, n = 0;
      for (int yy = std::max(0, y - radius); yy <= std::min(picture.height() - 1, y + radius); ++yy)
        for (int xx = std::max(0, x - radius); xx <= std::min(picture.width() - 1, x + radius); ++xx, ++n) {
          const gfx::Color c = picture.pixel(xx, yy);
          r += c.r(), g += c.g(), b += c.b();
        }
      out.row(y)[x] = gfx::Color(r / n, g / n, b / n).rgb;
    }
  return out;
}

// The nearest of eight levels 0, 36, 73, ... 255: at most 18 away.
inline std::uint8_t level(int channel) { return static_cast<std::uint8_t>((channel * 7 + 127) / 255 * 255 / 7); }

// Saves the picture with eight levels a channel, which a PNG packs tightly.
inline bool savePng(const gfx::Bitmap& picture, const std::filesystem::path& file) {
  gfx::Bitmap levelled(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const gfx::Color c = picture.pixel(x, y);
      levelled.row(y)[x] = gfx::Color(level(c.r()), level(c.g()), level(c.b())).rgb;
    }
  return testing_png::save(levelled, file);
}

// How far a channel may move, and how many pixels (per ten thousand) may move
// further: a caption two pixels smaller is more.
inline constexpr int kChannelTolerance = 40;
inline constexpr int kChangedPer10000 = 10;

// Compares the render (full size) with the reference of that name, or writes
// the reference when an update is asked for. A render that differs is saved
// beside the build's screens as "<name>.actual.png" for a look.
inline testing::AssertionResult matches(const gfx::Bitmap& render, const std::string& name,
                                        const std::filesystem::path& actualFolder, double scale = 1.0) {
  const gfx::Bitmap small = halved(render);
  const std::filesystem::path file = folder() / (name + ".png");
  if (const char* update = std::getenv("TRVL_UPDATE_REFERENCES"); update && std::string(update) == "1") {
    std::filesystem::create_directories(file.parent_path());
    if (!savePng(small, file)) return testing::AssertionFailure() << "cannot write " << file;
    return testing::AssertionSuccess();
  }
  const gfx::Bitmap expected = testing_png::load(file);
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
  // Where the platform draws letters in shapes of its own, both are blurred
  // first, the more the larger the letters are drawn.
  const int blur = testing_platform::referenceBlur() * static_cast<int>(std::ceil(scale));
  const gfx::Bitmap ours = blur > 0 ? blurred(small, blur) : small;
  const gfx::Bitmap theirs = blur > 0 ? blurred(expected, blur) : expected;
  long changed = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const gfx::Color a = ours.pixel(x, y), b = theirs.pixel(x, y);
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
