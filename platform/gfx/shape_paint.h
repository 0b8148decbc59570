#pragma once
// What the canvas leaves to a painting library: smooth scaling and the
// antialiased round shapes. Cairo paints them on Linux; on Windows our own
// code does, to the same geometry.
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace gfx::paint {

// `picture` smoothly (bilinearly) scaled to fill `dest`, painted inside `area`
// only (both in target coordinates); edge pixels extend outwards.
void scaled(Bitmap& target, const Bitmap& picture, const Rect& dest, const Rect& area);

// An ellipse filling `box`, or a rectangle with corners rounded by a quarter
// of its shorter side, antialiased: the brush inside, the pen's line along
// the edge inside `box`. Painted inside `clip` only (target coordinates).
void roundShape(Bitmap& target, const Rect& clip, const Rect& box, bool ellipse, const Pen& pen, const Brush& brush);

}  // namespace gfx::paint
