#pragma once
// A video picture scaled to its display: 15-bit colours in, opaque 0xFFRRGGBB
// pixels out, filtered bilinearly so an enlarged picture stays smooth.
#include <cstdint>
#include <vector>

namespace media {

class PictureScaler {
 public:
  // `pixels`: `width` x `height` colours 0RRRRRGGGGGBBBBB, rows top first.
  // The result, `toWidth` x `toHeight`, rows top first, is valid until the next call.
  const std::vector<std::uint32_t>& scale(const std::vector<std::uint16_t>& pixels, int width, int height,
                                          int toWidth, int toHeight);

 private:
  // Where each pixel of a scaled line or column takes its colour: the source
  // pixel before it and the weight (0-256) of the one after.
  struct Tap {
    int from;
    std::uint32_t weight;
  };
  static std::vector<Tap> taps(int from, int to);

  std::vector<std::uint32_t> wide_;  // two source lines, widened, in 0x00RRGGBB
  std::vector<std::uint32_t> out_;
  std::vector<Tap> across_, down_;
  int sizes_[4] = {};
};

}  // namespace media
