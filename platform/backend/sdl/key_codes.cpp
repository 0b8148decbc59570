/*
 * Turns SDL key symbols and modifier bits into the backend's own values; the SDL backend drops a
 * key event whose code comes back 0.
 */
#include "platform/backend/sdl/key_codes.h"

namespace backend::sdl {

int virtualKey(SDL_Keycode k) {
  // SDL's letter symbols ignore Shift, so both cases give the capital's code: SDLK_c is 'A' + 2,
  // 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  // Relies on key::F1 to key::F12 being consecutive: SDLK_F5 gives key::F1 + 4.
  if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_SPACE: return key::Space;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_DELETE: return key::Delete;
    case SDLK_INSERT: return key::Insert;
    case SDLK_HOME: return key::Home;
    case SDLK_END: return key::End;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_PAUSE: return key::Pause;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return key::Alt;
    default: return 0;
  }
}

Modifiers modifiers(Uint16 mod) {
  // Each mask covers the left and right key, so either sets the flag.
  return Modifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

}  // namespace backend::sdl
