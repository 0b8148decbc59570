#pragma once
// Asks the X11 window manager for no frame round a window. SDL sets the Motif
// hint only when the hint's atom already exists, which a window manager
// creates when it starts: a window made before any manager runs then gets the
// manager's frame as soon as one starts. Here the atom is made if needed.
struct SDL_Window;

namespace backend {

// Does nothing where the window is not on X11.
void keepBorderless(SDL_Window* window);

}  // namespace backend
