#pragma once
#include "platform/gfx/canvas.h"
#include "skin/frames.h"

namespace toolkit {

// The band of a framed background the game keeps at its thickness, as the
// skin paints it.
inline gfx::Edges keptFrame(const skin::frames::Band& band) {
  return {band.left, band.top, band.right, band.bottom};
}

}  // namespace toolkit
