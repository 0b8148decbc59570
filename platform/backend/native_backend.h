#pragma once
#include <memory>

#include "platform/backend/backend.h"

namespace backend {

// The window system of the platform built: SDL on Linux, the Windows API on
// Windows. Throws std::runtime_error (with a text for the player) when there
// is no display to show windows on.
std::unique_ptr<Backend> createNativeBackend();

}  // namespace backend
