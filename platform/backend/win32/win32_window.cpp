#include "platform/backend/win32/win32_window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/backend/win32/key_region.h"
#include "platform/backend/win32/utf16.h"

namespace backend::win32 {

Win32Window::Win32Window(WindowHost& host, WindowId id, const WindowOptions& o)
    : host_(host), id_(id), kind_(o.style), bounds_(o.bounds) {
  const RECT r = frameFor(bounds_);
  hwnd_ = CreateWindowExW(exStyle(), host_.windowClass(), wideFromUtf8(o.titleUtf8).c_str(), style(), r.left, r.top,
                          r.right - r.left, r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!hwnd_) throw std::runtime_error("Cannot create a window (error " + std::to_string(GetLastError()) + ")");
  // Every window but a drop-down carries the program's icon itself (what
  // WM_GETICON answers), for its caption, the task bar and Alt+Tab.
  if (kind_ != WindowStyle::Popup) {
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(host_.icon(true)));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(host_.icon(false)));
  }
}

Win32Window::~Win32Window() {
  // No more messages reach this object once it is gone.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

DWORD Win32Window::style() const {
  switch (kind_) {
    // Minimisable from the task bar, though without a frame of its own.
    case WindowStyle::Borderless: return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    case WindowStyle::Standard: {
      DWORD s = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
      if (!(minSize_ == maxSize_)) s |= WS_THICKFRAME;
      return s;
    }
    case WindowStyle::Popup: return WS_POPUP;
  }
  return WS_POPUP;
}

DWORD Win32Window::exStyle() const {
  // A pop-up never shows in the task bar and never takes the keyboard.
  return kind_ == WindowStyle::Popup ? WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST : 0;
}

// Windows draws the frame of a standard window around its client area, which
// keeps the form's bounds. (Wine leaves frames to the X window manager: under
// Xvfb without one, no frame shows at all.)
RECT Win32Window::frameFor(const gfx::Rect& client) const {
  RECT r{client.left, client.top, client.right(), client.bottom()};
  AdjustWindowRectEx(&r, style(), FALSE, exStyle());
  return r;
}

void Win32Window::applyBounds() {
  const RECT r = frameFor(bounds_);
  SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void Win32Window::setBounds(const gfx::Rect& r) {
  if (r == bounds_) return;
  bounds_ = r;
  applyBounds();
}

void Win32Window::show() {
  applyBounds();
  if (kind_ == WindowStyle::Popup) {
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void Win32Window::hide() { ShowWindow(hwnd_, SW_HIDE); }

void Win32Window::minimize() { ShowWindow(hwnd_, SW_MINIMIZE); }

void Win32Window::raise() {
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  BringWindowToTop(hwnd_);
  if (kind_ != WindowStyle::Popup) SetForegroundWindow(hwnd_);
}

void Win32Window::takeKeyboard() {
  if (kind_ != WindowStyle::Popup && GetFocus() != hwnd_) SetFocus(hwnd_);
}

void Win32Window::setTitle(const std::string& utf8) { SetWindowTextW(hwnd_, wideFromUtf8(utf8).c_str()); }

void Win32Window::beginCaptionDrag() {
  // Windows' own move loop, as if the caption had been pressed. Posted, so the
  // loop runs from the message wait and not inside the control's handler; the
  // program's timers wait while it runs, as the loop is Windows'.
  ReleaseCapture();
  POINT p;
  GetCursorPos(&p);
  PostMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y));
}

void Win32Window::captureMouse(bool on) {
  if (on)
    SetCapture(hwnd_);
  else if (GetCapture() == hwnd_)
    ReleaseCapture();
}

void Win32Window::setOwner(Window* owner) {
  // An owned window stays above its owner and goes with it when minimised.
  auto* o = dynamic_cast<Win32Window*>(owner);
  SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(o ? o->hwnd_ : nullptr));
}

void Win32Window::setSizeLimits(gfx::Size min, gfx::Size max) {
  const bool wasFixed = minSize_ == maxSize_;
  minSize_ = {std::max(1, min.width), std::max(1, min.height)};
  maxSize_ = {std::max(1, max.width), std::max(1, max.height)};
  if (kind_ == WindowStyle::Standard && wasFixed != (minSize_ == maxSize_)) {
    SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(style() | (IsWindowVisible(hwnd_) ? WS_VISIBLE : 0)));
    applyBounds();
  }
}

// The key colour's pixels become holes. Only the changed part is looked at;
// the region is set again when a pixel there became a hole or stopped being
// one, or when the size changed. A window without holes never gets a region.
void Win32Window::applyShape(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed) {
  if (!holes_.update(pixels, key, changed, shaped_)) return;
  HRGN region = keyedRegion(pixels, key.rgb);
  // The window takes the region over; null takes the shape away.
  SetWindowRgn(hwnd_, region, IsWindowVisible(hwnd_));
  shaped_ = region != nullptr;
}

void Win32Window::present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key, const gfx::Rect& changed) {
  if (bounds_.width != pixels.width() || bounds_.height != pixels.height()) {
    bounds_.width = pixels.width(), bounds_.height = pixels.height();
    applyBounds();
  }
  const gfx::Rect area = changed.intersect({0, 0, pixels.width(), pixels.height()});
  // Only a window without a frame can be shaped by its pixels.
  if (key && kind_ != WindowStyle::Standard) applyShape(pixels, *key, area);
  const gfx::Rect copied = surface_.update(pixels, area);
  if (copied.empty() || !IsWindowVisible(hwnd_)) return;
  HDC dc = GetDC(hwnd_);
  surface_.paint(dc, copied);
  ReleaseDC(hwnd_, dc);
}

}  // namespace backend::win32
