#include "platform/backend/sdl/x11_resources.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <string_view>

#include "platform/backend/display_scale.h"

namespace backend::sdl {

std::optional<double> x11DesktopDpi() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return std::nullopt;
  // The database comes with the connection's setup: a short connection of our
  // own reads it before SDL's has a window to lend.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  std::optional<double> dpi;
  if (const char* resources = XResourceManagerString(display)) dpi = xftDpi(resources);
  XCloseDisplay(display);
  return dpi;
}

}  // namespace backend::sdl
