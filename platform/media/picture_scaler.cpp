#include "platform/media/picture_scaler.h"

#include <algorithm>

namespace media {
namespace {

// Every 15-bit colour in 0x00RRGGBB, worked out once: a look-up per pixel.
const std::vector<std::uint32_t>& wideColours() {
  static const std::vector<std::uint32_t> table = [] {
    std::vector<std::uint32_t> t(1 << 15);
    for (std::uint32_t c = 0; c < t.size(); ++c) {
      const std::uint32_t r = c >> 10 & 31, g = c >> 5 & 31, b = c & 31;
      t[c] = (r << 3 | r >> 2) << 16 | (g << 3 | g >> 2) << 8 | (b << 3 | b >> 2);
    }
    return t;
  }();
  return table;
}

// a + (b - a) * w / 256 for the three colours at once.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t rb = ((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8 & 0xFF00FF;
  const std::uint32_t g = ((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8 & 0x00FF00;
  return rb | g;
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::taps(int from, int to) {
  std::vector<Tap> t(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    // Pixel centres line up: i + 1/2 in the result is (i + 1/2) * from / to in the source.
    const std::int64_t at = std::clamp<std::int64_t>((2 * i + 1) * std::int64_t{from} * 128 / to - 128, 0,
                                                     (from - 1) * std::int64_t{256});
    t[static_cast<std::size_t>(i)] = {static_cast<int>(at / 256), static_cast<std::uint32_t>(at % 256)};
  }
  return t;
}

const std::vector<std::uint32_t>& PictureScaler::scale(const std::vector<std::uint16_t>& pixels, int width,
                                                       int height, int toWidth, int toHeight) {
  out_.resize(static_cast<std::size_t>(toWidth) * toHeight);
  if (sizes_[0] != width || sizes_[1] != height || sizes_[2] != toWidth || sizes_[3] != toHeight) {
    across_ = taps(width, toWidth);
    down_ = taps(height, toHeight);
    sizes_[0] = width, sizes_[1] = height, sizes_[2] = toWidth, sizes_[3] = toHeight;
  }
  // Each source line is widened once, into one of two lines kept: the result's
  // lines then only blend the two source lines around them.
  wide_.resize(2 * static_cast<std::size_t>(toWidth));
  const std::uint32_t* colours = wideColours().data();
  const auto wide = [colours](std::uint16_t c) { return colours[c & 0x7FFF]; };
  int held[2] = {-1, -1};
  const auto line = [&](int y) -> const std::uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (held[k] == y) return wide_.data() + static_cast<std::size_t>(k) * toWidth;
    // Replace the line further from y; lines are asked for top to bottom.
    const int k = held[0] < held[1] ? 0 : 1;
    held[k] = y;
    std::uint32_t* into = wide_.data() + static_cast<std::size_t>(k) * toWidth;
    const std::uint16_t* from = pixels.data() + static_cast<std::size_t>(y) * width;
    if (toWidth == width) {
      for (int x = 0; x < toWidth; ++x) into[x] = wide(from[x]);
    } else {
      for (int x = 0; x < toWidth; ++x) {
        const Tap& h = across_[static_cast<std::size_t>(x)];
        const int next = h.from + 1 < width ? h.from + 1 : h.from;
        into[x] = h.weight ? mix(wide(from[h.from]), wide(from[next]), h.weight) : wide(from[h.from]);
      }
    }
    return into;
  };
  for (int y = 0; y < toHeight; ++y) {
    const Tap& v = down_[static_cast<std::size_t>(y)];
    const std::uint32_t* upper = line(v.from);
    std::uint32_t* to = out_.data() + static_cast<std::size_t>(y) * toWidth;
    if (v.weight == 0 || v.from + 1 >= height) {
      for (int x = 0; x < toWidth; ++x) to[x] = upper[x] | 0xFF000000u;
      continue;
    }
    const std::uint32_t* lower = line(v.from + 1);
    for (int x = 0; x < toWidth; ++x) to[x] = mix(upper[x], lower[x], v.weight) | 0xFF000000u;
  }
  return out_;
}

}  // namespace media
