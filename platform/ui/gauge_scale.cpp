/*
 * Turns progress within a range into a percentage or a pixel count through one shared integer
 * calculation, and picks a legible text colour by comparing luminances.
 */
#include "platform/ui/gauge_scale.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

long long scaled(int min, int max, int progress, long long full) {
  if (max <= min) return 0;
  // Widened before subtracting, because the distance between two int bounds can exceed an int.
  const long long done = std::clamp(progress, min, max) - static_cast<long long>(min);
  // Multiplying first keeps the fraction until the end: 1 of 3 gives 100 / 3 = 33, where dividing
  // first would give 0.
  return done * full / (static_cast<long long>(max) - min);
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(gfx::Color c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r()) + 0.7152 * linear(c.g()) + 0.0722 * linear(c.b());
}

double contrast(gfx::Color a, gfx::Color b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so argument order does not matter and the ratio runs from 1 to
  // 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

int percentDone(int min, int max, int progress) { return static_cast<int>(scaled(min, max, progress, 100)); }

int filledPixels(int min, int max, int progress, int width) {
  return static_cast<int>(scaled(min, max, progress, std::max(0, width)));
}

gfx::Color percentInk(gfx::Color ground, gfx::Color other) {
  if (contrast(ground, other) >= 4.5) return other;
  return contrast(ground, gfx::colors::white) >= contrast(ground, gfx::colors::black) ? gfx::colors::white
                                                                                      : gfx::colors::black;
}

}  // namespace ui
