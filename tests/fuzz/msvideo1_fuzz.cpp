// Fuzz target for the Microsoft Video 1 decoder and the scaler after it. The
// input: the width and the height in blocks of 4 (a byte each, its low six
// bits: larger pictures would only decode slower), then coded
// frames, each after its length (two bytes, little-endian). The frames
// decode into a picture of the size given, of 15-bit colours, which scales.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/media/device_error.h"
#include "platform/media/msvideo1.h"
#include "platform/media/picture_scaler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = (data[0] & 63) * 4, height = (data[1] & 63) * 4;
  try {
    media::MsVideo1Picture picture(width, height);
    media::PictureScaler scaler;
    std::span<const std::uint8_t> rest(data + 2, size - 2);
    std::size_t frames = 0;
    while (rest.size() >= 2) {
      const std::size_t length = std::min<std::size_t>(rest[0] | rest[1] << 8, rest.size() - 2);
      picture.decode(rest.subspan(2, length));
      rest = rest.subspan(2 + length);
      ++frames;
    }
    for (const std::uint16_t colour : picture.pixels())
      if (colour & 0x8000) std::abort();
    // Enlarged or shrunk, as a display of another size shows it.
    const int toWidth = 1 + (frames % 3 == 0 ? std::min(width * 2, 300) : width / 3);
    const int toHeight = 1 + (frames % 2 == 0 ? std::min(height * 2, 300) : height / 3);
    if (scaler.scale(picture.pixels(), width, height, toWidth, toHeight).size() !=
        static_cast<std::size_t>(toWidth) * toHeight)
      std::abort();
    if (picture.pixels().size() != static_cast<std::size_t>(width) * height) std::abort();
  } catch (const media::DeviceError&) {
    // Sides the codec cannot have.
    if (width > 0 && height > 0) std::abort();
  }
  return 0;
}
