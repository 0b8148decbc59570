#pragma once
#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace toolkit {

enum class ArrowPoints { Left, Right };

// A plain face for an arrow button whose skin picture is missing, so the
// button can still be seen and clicked: a filled triangle of `color` on the
// key colour, which a transparent picture leaves out.
gfx::Bitmap arrowFace(gfx::Size size, ArrowPoints points, gfx::Color color);

}  // namespace toolkit
