/*
 * Compares pixels with a remembered mask and reports whether any hole came or went.
 */
#include "platform/backend/hole_mask.h"

namespace backend {

bool HoleMask::update(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed, bool shapeSet) {
  const std::uint32_t k = 0xFF000000u | key.rgb;
  const std::size_t w = static_cast<std::size_t>(pixels.width());
  bool differs = false;
  // Another pixel count or key restarts the mask as all shown and scans the whole picture, so a
  // first picture without holes returns false.
  if (mask_.size() != w * pixels.height() || k != key_) {
    mask_.assign(w * pixels.height(), true);
    key_ = k;
    changed = {0, 0, pixels.width(), pixels.height()};
    differs = shapeSet;  // the old shape no longer fits
  }
  // The area is not clipped here: it must lie within the picture.
  for (int y = changed.top; y < changed.bottom(); ++y) {
    const std::uint32_t* row = pixels.row(y);
    const std::size_t first = static_cast<std::size_t>(y) * w;
    for (int x = changed.left; x < changed.right(); ++x) {
      const bool shown = row[x] != k;
      if (mask_[first + x] != shown) mask_[first + x] = shown, differs = true;
    }
  }
  return differs;
}

}  // namespace backend
