#include "platform/media/picture_scaler.h"

#include <algorithm>

namespace media {
namespace {

std::uint32_t wide(std::uint16_t c) {
  const std::uint32_t r = c >> 10 & 31, g = c >> 5 & 31, b = c & 31;
  return (r << 3 | r >> 2) << 16 | (g << 3 | g >> 2) << 8 | (b << 3 | b >> 2);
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
  wide_.resize(pixels.size());
  std::ranges::transform(pixels, wide_.begin(), wide);
  out_.resize(static_cast<std::size_t>(toWidth) * toHeight);
  if (toWidth == width && toHeight == height) {
    std::ranges::transform(wide_, out_.begin(), [](std::uint32_t p) { return p | 0xFF000000u; });
    return out_;
  }
  if (sizes_[0] != width || sizes_[1] != height || sizes_[2] != toWidth || sizes_[3] != toHeight) {
    across_ = taps(width, toWidth);
    down_ = taps(height, toHeight);
    sizes_[0] = width, sizes_[1] = height, sizes_[2] = toWidth, sizes_[3] = toHeight;
  }
  for (int y = 0; y < toHeight; ++y) {
    const Tap& v = down_[static_cast<std::size_t>(y)];
    const std::uint32_t* upper = wide_.data() + static_cast<std::size_t>(v.from) * width;
    const std::uint32_t* lower = v.from + 1 < height ? upper + width : upper;
    std::uint32_t* line = out_.data() + static_cast<std::size_t>(y) * toWidth;
    for (int x = 0; x < toWidth; ++x) {
      const Tap& h = across_[static_cast<std::size_t>(x)];
      const int next = h.from + 1 < width ? h.from + 1 : h.from;
      line[x] = mix(mix(upper[h.from], upper[next], h.weight), mix(lower[h.from], lower[next], h.weight), v.weight) |
                0xFF000000u;
    }
  }
  return out_;
}

}  // namespace media
