/*
 * Sizes a bitmap's pixel store and fills it with one opaque colour.
 */
#include "platform/gfx/bitmap.h"

namespace gfx {

Bitmap::Bitmap(int width, int height, Color fill) { resize(width, height, fill); }

// Earlier pixels are lost; negative sizes become zero.
void Bitmap::resize(int width, int height, Color fill) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0xFF000000u | fill.rgb);
}

}  // namespace gfx
