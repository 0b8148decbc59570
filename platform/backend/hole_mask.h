#pragma once
// Which pixels of a borderless window are holes: those of the key colour. The
// window's shape (an SDL shape, a Windows region) is costly to set, so the
// mask remembers the pixels as last seen and tells, looking only at the part
// that changed, whether the shape must be set again.
#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace backend {

class HoleMask {
 public:
  // Takes in the changed part of `pixels` (all of it when the size or the key
  // colour changed). True when a pixel became a hole or stopped being one, or
  // when a shape already set no longer fits the new size.
  bool update(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed, bool shapeSet);

 private:
  std::vector<bool> mask_;  // one bit a pixel: false for a hole, true for a pixel shown
  std::uint32_t key_ = 0;
};

}  // namespace backend
