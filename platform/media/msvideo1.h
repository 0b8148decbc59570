#pragma once
// The Microsoft Video 1 codec in its 16-bit form ("CRAM", "MSVC"): what
// Windows decodes with its own codec, and the intro is written in. A picture
// is coded in blocks of 4 x 4 pixels, the bottom row of blocks first, each
// block one 15-bit colour, two colours picked per pixel, or two colours per
// 2 x 2 quarter; a block may also be skipped (kept from the picture before).
#include <cstdint>
#include <span>
#include <vector>

namespace media {

// The picture a stream of coded frames builds up, frame by frame.
class MsVideo1Picture {
 public:
  // Throws DeviceError unless both sides are positive multiples of 4.
  MsVideo1Picture(int width, int height);

  // Applies the next coded frame. Blocks the data leaves out (it ends early)
  // keep their picture, as skipped ones do; an empty frame repeats the last.
  void decode(std::span<const std::uint8_t> frame);
  // Back to black, before the first frame.
  void clear();

  int width() const { return width_; }
  int height() const { return height_; }
  // 15-bit colours, 0RRRRRGGGGGBBBBB, rows top first.
  const std::vector<std::uint16_t>& pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint16_t> pixels_;
};

}  // namespace media
