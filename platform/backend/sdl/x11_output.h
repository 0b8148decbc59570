#pragma once
// Shows a window's pixels on an X11 window straight from the form's own
// buffer. SDL's window surface would be a second full-size copy of every
// window, which costs most when the game fills the screen.
#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

struct SDL_Window;

namespace backend {

class X11Output {
 public:
  // Null where the window is not on X11 or its pixels are not 24-bit true
  // colour laid out as ours: SDL's window surface then shows them.
  static std::unique_ptr<X11Output> open(SDL_Window* window);
  virtual ~X11Output() = default;
  // Puts `area` of `pixels` (the window's size) on the window.
  virtual void put(const gfx::Bitmap& pixels, const gfx::Rect& area) = 0;
};

}  // namespace backend
