#pragma once
// An encoder for Microsoft Video 1 in 16-bit colour, the codec of the intro
// (what Windows decodes with its own codec). Every 4 x 4 block gets the
// cheapest of its codings whose error stays small: kept from the picture
// before, one colour, two colours, or two colours per 2 x 2 quarter, with
// the colours found by clustering. Pictures are first reduced to 15-bit
// colour with an ordered dither, so gradients show no bands.
#include <cstdint>
#include <vector>

namespace skin {

// Cairo's 0xAARRGGBB words (rows top first) to 15-bit colours 0RRRRRGGGGGBBBBB.
std::vector<std::uint16_t> dither_to_15bit(const std::vector<std::uint32_t>& pixels, int width, int height);

class MsVideo1Encoder {
 public:
  // Both sides multiples of 4.
  MsVideo1Encoder(int width, int height);

  // The coded frame for `pixels` (15-bit colours, rows top first). A key
  // frame codes every block; other frames keep the blocks that did not
  // visibly change.
  std::vector<std::uint8_t> encode(const std::vector<std::uint16_t>& pixels, bool key);

 private:
  int width_, height_;
  std::vector<std::uint16_t> shown_;  // what a decoder shows after the frames so far
};

}  // namespace skin
