/*
 * Translates Windows virtual key codes into the program's own, folding left and right modifiers
 * into one key and returning 0 for whatever isn't listed.
 */
#include "platform/backend/win32/key_codes.h"

#include <windows.h>

#include "platform/backend/keys.h"

namespace backend::win32 {

int virtualKey(unsigned long long vk) {
  // Letter codes equal the capitals' ASCII values, whatever the Shift state; 0x61 is numpad 1, not
  // 'a', and falls through to 0.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
  // Relies on key::F1 to F12 being consecutive: VK_F5 is VK_F1 + 4, giving key::F1 + 4.
  if (vk >= VK_F1 && vk <= VK_F12) return key::F1 + static_cast<int>(vk - VK_F1);
  switch (vk) {
    case VK_ESCAPE: return key::Escape;
    case VK_RETURN: return key::Enter;
    case VK_BACK: return key::Backspace;
    case VK_TAB: return key::Tab;
    case VK_SPACE: return key::Space;
    case VK_LEFT: return key::Left;
    case VK_UP: return key::Up;
    case VK_RIGHT: return key::Right;
    case VK_DOWN: return key::Down;
    case VK_DELETE: return key::Delete;
    case VK_INSERT: return key::Insert;
    case VK_HOME: return key::Home;
    case VK_END: return key::End;
    case VK_PRIOR: return key::PageUp;
    case VK_NEXT: return key::PageDown;
    case VK_PAUSE: return key::Pause;
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: return key::Shift;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: return key::Control;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return key::Alt;
    default: return 0;
  }
}

}  // namespace backend::win32
