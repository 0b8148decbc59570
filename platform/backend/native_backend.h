#pragma once
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/display_scale.h"

namespace backend {

// The window system of the platform built: SDL on Linux, the Windows API on
// Windows, at the density the player or the desktop asks for (TRVL_SCALE,
// the desktop's DPI). Throws std::runtime_error (with a text for the player)
// when there is no display to show windows on.
std::unique_ptr<Backend> createNativeBackend(const DensityRequest& density = {});

}  // namespace backend
