// The messages Windows sends a window, turned into the backend's events.
#include <windows.h>
#include <windowsx.h>

#include "platform/backend/win32/key_codes.h"
#include "platform/backend/win32/utf16.h"
#include "platform/backend/win32/win32_window.h"

namespace backend::win32 {
namespace {

Modifiers heldModifiers() {
  auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
  return Modifiers{down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU)};
}

}  // namespace

void Win32Window::emit(EventType type) {
  Event e;
  e.type = type;
  e.window = id_;
  host_.push(std::move(e));
}

bool Win32Window::mouse(UINT message, WPARAM, LPARAM l) {
  Event e;
  e.window = id_;
  e.x = GET_X_LPARAM(l), e.y = GET_Y_LPARAM(l);
  e.modifiers = heldModifiers();
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_) {
        // Asks for one WM_MOUSELEAVE when the pointer leaves.
        TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, hwnd_, 0};
        tracking_ = TrackMouseEvent(&t) != 0;
      }
      e.type = EventType::MouseMove;
      break;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
      e.type = EventType::MouseDown;
      // Windows sends the second press of a double click as its own message.
      e.clicks = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK ? 2 : 1;
      break;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
      e.type = EventType::MouseUp;
      break;
    default: return false;
  }
  switch (message) {
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP: e.button = MouseButton::Right; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_MBUTTONUP: e.button = MouseButton::Middle; break;
    default: e.button = MouseButton::Left; break;
  }
  host_.push(std::move(e));
  return true;
}

bool Win32Window::keyboard(UINT message, WPARAM w, LPARAM) {
  switch (message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: case WM_SYSKEYUP: {
      const int k = virtualKey(w);
      if (k == 0) return false;
      Event e;
      e.type = message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? EventType::KeyDown : EventType::KeyUp;
      e.window = id_, e.key = k, e.modifiers = heldModifiers();
      host_.push(std::move(e));
      // Alt's own keys (Alt+F4, the system menu) stay Windows' to handle.
      return message == WM_KEYDOWN || message == WM_KEYUP;
    }
    case WM_CHAR: {
      // Typed characters come one UTF-16 unit at a time: a pair of surrogates
      // is one character. Control characters are keys, not text.
      const auto unit = static_cast<wchar_t>(w);
      if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
        return true;
      }
      std::wstring text;
      if (unit >= 0xDC00 && unit < 0xE000) {
        if (highSurrogate_) text = {highSurrogate_, unit};
      } else if (unit >= 0x20 && unit != 0x7F) {
        text = {unit};
      }
      highSurrogate_ = 0;
      if (text.empty()) return true;
      Event e;
      e.type = EventType::Text, e.window = id_, e.text = utf8FromWide(text);
      host_.push(std::move(e));
      return true;
    }
    default: return false;
  }
}

bool Win32Window::handle(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  result = 0;
  if (mouse(message, w, l) || keyboard(message, w, l)) return true;
  switch (message) {
    case WM_MOUSELEAVE:
      tracking_ = false;
      emit(EventType::MouseLeave);
      return true;
    case WM_SETFOCUS: emit(EventType::FocusGained); return true;
    case WM_KILLFOCUS: emit(EventType::FocusLost); return true;
    case WM_CLOSE: emit(EventType::CloseRequest); return true;  // the program decides
    case WM_MOVE:
      if (IsIconic(hwnd_)) return true;
      bounds_.left = GET_X_LPARAM(l), bounds_.top = GET_Y_LPARAM(l);
      {
        Event e;
        e.type = EventType::Moved, e.window = id_, e.x = bounds_.left, e.y = bounds_.top;
        host_.push(std::move(e));
      }
      return true;
    case WM_DPICHANGED: {
      // Moved to a screen of another density: the place Windows suggests keeps
      // the window where the player put it; the size follows from the form's
      // next pixels.
      const auto* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Event e;
      e.type = EventType::DensityChanged, e.window = id_, e.x = LOWORD(w);
      host_.push(std::move(e));
      return true;
    }
    case WM_ERASEBKGND: result = 1; return true;  // the whole client area is ours to paint
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      const RECT& r = ps.rcPaint;
      surface_.paint(dc, {r.left, r.top, r.right - r.left, r.bottom - r.top});
      EndPaint(hwnd_, &ps);
      // Nothing presented yet: the form paints itself whole.
      if (surface_.size().width == 0) emit(EventType::Exposed);
      return true;
    }
    case WM_SETCURSOR:
      if (LOWORD(l) == HTCLIENT && host_.cursor()) {
        SetCursor(host_.cursor());
        result = TRUE;
        return true;
      }
      return false;
    case WM_MOUSEACTIVATE:
      if (kind_ != WindowStyle::Popup) return false;
      result = MA_NOACTIVATE;
      return true;
    case WM_GETMINMAXINFO: {
      if (kind_ != WindowStyle::Standard) return false;
      auto* info = reinterpret_cast<MINMAXINFO*>(l);
      const RECT small = frameFor({0, 0, minSize_.width, minSize_.height});
      const RECT large = frameFor({0, 0, maxSize_.width, maxSize_.height});
      info->ptMinTrackSize = {small.right - small.left, small.bottom - small.top};
      info->ptMaxTrackSize = {large.right - large.left, large.bottom - large.top};
      return true;
    }
    case WM_SIZE:
      if (w == SIZE_MINIMIZED) return true;
      bounds_.width = LOWORD(l), bounds_.height = HIWORD(l);
      return true;
    case WM_SYSCOMMAND:
      // The screen saver and the monitor's power saving wait while the program holds them off.
      if (((w & 0xFFF0) == SC_SCREENSAVE || (w & 0xFFF0) == SC_MONITORPOWER) && host_.screenSaverHeldOff()) return true;
      return false;
    default: return false;
  }
}

}  // namespace backend::win32
