#include "game/toolkit/arrow_face.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

gfx::Bitmap arrowFace(gfx::Size size, ArrowPoints points, gfx::Color color) {
  gfx::Bitmap face(size.width, size.height, gfx::colors::fuchsia);
  // The tip at mid-height of one side, the base along the other, a pixel in
  // from every edge; each row is as wide as its distance from the tip allows.
  const int inner = std::max(size.width - 2, 0), half = std::max((size.height - 2) / 2, 1);
  for (int y = 1; y + 1 < size.height; ++y) {
    const int span = inner * (half - std::abs(y - size.height / 2)) / half;
    for (int i = 0; i < span; ++i) face.setPixel(points == ArrowPoints::Left ? 1 + inner - span + i : 1 + i, y, color);
  }
  return face;
}

}  // namespace toolkit
