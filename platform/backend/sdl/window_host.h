#pragma once
// What a window needs from the backend that made it: to be known by its id
// while it lives, and a drag of it followed by the backend's event loop.
#include <SDL.h>

#include "platform/backend/backend.h"

namespace backend::sdl {

class SdlWindow;

class WindowHost {
 public:
  virtual void windowCreated(SdlWindow& w) = 0;
  virtual void forget(WindowId id) = 0;
  virtual void startDrag(SdlWindow& w) = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace backend::sdl
