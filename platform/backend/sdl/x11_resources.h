#pragma once
// What the X desktop says in its resource database, which the desktops'
// settings write (their scale as Xft.dpi).
#include <optional>

namespace backend::sdl {

// Xft.dpi of the display SDL uses, when it is an X display that has one.
std::optional<double> x11DesktopDpi();

}  // namespace backend::sdl
