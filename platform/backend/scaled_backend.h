#pragma once
// The one place that knows a window's density: a backend in design pixels
// over a window system in device pixels. Window bounds, the work area,
// pointer positions, moves and size limits are mapped here; the pixels a
// form presents are already painted at the density (Window::scale), so the
// window system's shape and drawing work on them as they are.
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/display_scale.h"

namespace backend {

// `device` seen at `scale` device pixels a design pixel. With
// `followsDesktop` a window whose screen's density changes (DensityChanged)
// takes the new density and is painted anew (Exposed).
std::unique_ptr<Backend> scaledBackend(std::unique_ptr<Backend> device, double scale, bool followsDesktop);

// `device` at the density asked for: the request's option, else TRVL_SCALE,
// else the desktop's DPI as `device` tells it, else GDK_SCALE; `device`
// itself at 1 unless its windows may change density (`densityMayChange`:
// screens of several densities). What an explicit choice could not be read as
// goes to the error output.
std::unique_ptr<Backend> atDensity(std::unique_ptr<Backend> device, const DensityRequest& request,
                                   bool densityMayChange = false);

}  // namespace backend
