#pragma once
// SDL's key codes become the numbers backend::key uses; keys the controls do
// not know are dropped, as the other backends do.
#include <SDL.h>

#include "platform/backend/backend.h"

namespace backend::sdl {

// The key code for an SDL key, or 0 for a key the program ignores.
int virtualKey(SDL_Keycode k);

// Shift, Control and Alt from SDL's modifier bits.
Modifiers modifiers(Uint16 mod);

}  // namespace backend::sdl
