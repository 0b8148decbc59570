#include "platform/media/msvideo1.h"

#include <algorithm>
#include <array>

#include "platform/media/device_error.h"

namespace media {

MsVideo1Picture::MsVideo1Picture(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width % 4 || height % 4)
    throw DeviceError("the picture's size does not suit its codec");
  pixels_.assign(static_cast<std::size_t>(width) * height, 0);
}

void MsVideo1Picture::clear() { std::ranges::fill(pixels_, std::uint16_t{0}); }

void MsVideo1Picture::decode(std::span<const std::uint8_t> frame) {
  std::size_t at = 0;
  const auto word = [&] {
    const std::uint16_t w = static_cast<std::uint16_t>(frame[at] | frame[at + 1] << 8);
    at += 2;
    return w;
  };
  const auto left = [&] { return frame.size() - at; };

  const int across = width_ / 4, blocks = across * (height_ / 4);
  int skip = 0;
  for (int block = 0; block < blocks; ++block) {
    if (skip > 0) {
      --skip;
      continue;
    }
    if (left() < 2) return;
    const std::uint16_t code = word();
    const int high = code >> 8;
    if ((high & 0xFC) == 0x84) {
      // This block and the next ones are kept.
      skip = ((high - 0x84) << 8 | (code & 0xFF)) - 1;
      continue;
    }
    // The block's pixels, bottom row first, as the bits of a two-colour code run.
    const int left_x = block % across * 4;
    const int bottom_y = height_ - 1 - block / across * 4;
    const auto put = [&](auto colourOf) {
      for (int row = 0; row < 4; ++row) {
        std::uint16_t* line = pixels_.data() + static_cast<std::size_t>(bottom_y - row) * width_ + left_x;
        for (int col = 0; col < 4; ++col) line[col] = colourOf(row, col);
      }
    };
    if (high >= 0x80) {
      // One colour for the whole block.
      const std::uint16_t colour = code & 0x7FFF;
      put([&](int, int) { return colour; });
      continue;
    }
    // Each bit picks the first colour of a pair (1) or the second (0).
    const std::uint16_t bits = code;
    if (left() < 4) return;
    std::array<std::uint16_t, 8> colours{};
    colours[0] = word();
    colours[1] = word();
    const bool quarters = colours[0] & 0x8000;
    if (quarters) {
      // A pair per quarter: bottom left, bottom right, top left, top right.
      if (left() < 12) return;
      for (int i = 2; i < 8; ++i) colours[static_cast<std::size_t>(i)] = word();
    }
    for (auto& c : colours) c &= 0x7FFF;
    put([&](int row, int col) {
      const int pick = (bits >> (row * 4 + col) & 1) ? 0 : 1;
      const int pair = quarters ? (row / 2) * 4 + (col / 2) * 2 : 0;
      return colours[static_cast<std::size_t>(pair + pick)];
    });
  }
}

}  // namespace media
