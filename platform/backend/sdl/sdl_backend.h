#pragma once
#include <memory>
#include <stdexcept>

#include "platform/backend/backend.h"

namespace backend {

// No display the player could see: no window system, or only SDL's
// off-screen stand-ins when no driver was chosen by SDL_VIDEODRIVER.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Real windows, input and clock through SDL2. Throws NoDisplayError before
// anything else is done when there is no usable display.
std::unique_ptr<Backend> createSdlBackend();

}  // namespace backend
