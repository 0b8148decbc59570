#pragma once
// PNG pictures built into the programs (most of their pictures and the dense
// drawings). Only built-in bytes come here: a skin file is still a bitmap or a JPEG picture.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace gfx {

// Every pixel opaque, as the PNG holds it. Throws PictureError naming `name`
// when the bytes are no PNG picture or it is larger than kMaxPictureSide.
Bitmap decodeBuiltinPng(std::span<const std::uint8_t> bytes, const std::string& name);

// Whether the bytes begin with the PNG signature.
inline bool isPng(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= std::size(kSignature) && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// The size a PNG's header chunk gives, without decoding; empty when the bytes are cut short.
inline Size pngSize(std::span<const std::uint8_t> png) {
  if (png.size() < 24) return {};
  auto word = [&](std::size_t i) {
    return static_cast<int>(std::uint32_t(png[i]) << 24 | std::uint32_t(png[i + 1]) << 16 |
                            std::uint32_t(png[i + 2]) << 8 | png[i + 3]);
  };
  return {word(16), word(20)};
}

}  // namespace gfx
