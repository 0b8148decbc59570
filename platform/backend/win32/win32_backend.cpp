#include "platform/backend/win32/win32_backend.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <deque>
#include <stdexcept>

#include "platform/backend/win32/clipboard.h"
#include "platform/backend/win32/cursor.h"
#include "platform/backend/win32/utf16.h"
#include "platform/backend/win32/win32_window.h"
#include "platform/backend/win32/window_host.h"

namespace backend {
namespace {

using win32::Win32Window;

constexpr wchar_t kWindowClass[] = L"Tramvel2Window";

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages sent during CreateWindowEx come before the object knows its handle.
  if (window && window->hwnd()) {
    LRESULT result = 0;
    if (window->handle(message, w, l, result)) return result;
  }
  return DefWindowProcW(hwnd, message, w, l);
}

class Win32Backend final : public Backend, public win32::WindowHost {
 public:
  // The programs' manifests declare them aware of each screen's density, so
  // Windows does not stretch their exact pixels on a large-font screen.
  Win32Backend() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    bigIcon_ = programIcon(instance, SM_CXICON, SM_CYICON);
    smallIcon_ = programIcon(instance, SM_CXSMICON, SM_CYSMICON);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;  // the second press of a double click comes as its own message
    c.lpfnWndProc = windowProc;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No class icon: each window carries the program's (Win32Window), so what
    // a window shows is what WM_GETICON answers for it.
    c.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&c) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
      throw std::runtime_error("Cannot register the window class (error " + std::to_string(GetLastError()) + ")");
    // The clipboard's text belongs to a window; this one never shows.
    clipboardOwner_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, c.hInstance, nullptr);
    wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!wake_) throw std::runtime_error("Cannot create the wake-up event");
    QueryPerformanceFrequency(&frequency_);
  }

  ~Win32Backend() override {
    SetThreadExecutionState(ES_CONTINUOUS);
    if (clipboardOwner_) DestroyWindow(clipboardOwner_);
    CloseHandle(wake_);
  }

  std::unique_ptr<Window> createWindow(const WindowOptions& o) override {
    return std::make_unique<Win32Window>(*this, ++lastId_, o);
  }

  std::optional<Event> waitEvent(std::optional<Millis> deadline) override {
    for (;;) {
      if (auto e = takeEvent()) return e;
      // Every message waiting is handed to its window, whose events queue up.
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          Event quit;
          quit.type = EventType::Quit;
          events_.push_back(quit);
          break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (!events_.empty()) break;
      }
      if (auto e = takeEvent()) return e;
      // A wake-up from another thread: the loop has work of its own.
      if (woken_.exchange(false)) return std::nullopt;
      const Millis left = deadline ? *deadline - now() : -1;
      if (deadline && left <= 0) return std::nullopt;
      // Sleeps until a message comes, the wake-up event is set or the deadline
      // passes. Windows' wait keeps the system tick (about 15.6 ms unless a
      // program asks for finer), so a 10 ms timer ticks about 64 times a
      // second there, as it did for the desktop the game was made on; Wine
      // waits to the millisecond.
      const DWORD timeout = deadline ? static_cast<DWORD>(std::min<Millis>(left, 0x7FFFFFFF)) : INFINITE;
      // A time-out goes round once more: the wait's clock is coarser than ours.
      if (MsgWaitForMultipleObjectsEx(1, &wake_, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_FAILED)
        return std::nullopt;  // never spin: the loop comes back with its next deadline
    }
  }

  void wake() override {
    woken_ = true;
    SetEvent(wake_);
  }

  Millis now() override {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<Millis>(t.QuadPart / frequency_.QuadPart * 1000 +
                               t.QuadPart % frequency_.QuadPart * 1000 / frequency_.QuadPart);
  }
  std::int64_t calendarSeconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }

  gfx::Size screenSize() override { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
  // The system's density (the display setting, or Wine's LogPixels), which a
  // program aware of densities is told as it is.
  std::optional<double> desktopDpi() override {
    HDC screen = GetDC(nullptr);
    if (!screen) return std::nullopt;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    if (dpi <= 0) return std::nullopt;
    return dpi;
  }

  gfx::Rect workArea() override {
    RECT r;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) {
      const auto s = screenSize();
      return {0, 0, s.width, s.height};
    }
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }

  void setCursor(const gfx::Bitmap& image, gfx::Point hot) override {
    win32::Cursor made(image, hot);
    if (!made.get()) return;
    cursor_ = std::move(made);
    // The pointer may lie over one of our windows already.
    SetCursor(cursor_.get());
  }

  void setScreenSaverEnabled(bool enabled) override {
    heldOff_ = !enabled;
    // The display stays on while held off; the screen saver asks us too (WM_SYSCOMMAND).
    SetThreadExecutionState(enabled ? ES_CONTINUOUS : ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
  }

  void setApplicationTitle(const std::string& utf8) override { title_ = utf8; }

  void showMessage(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    MessageBoxW(GetActiveWindow(), win32::wideFromUtf8(text).c_str(), win32::wideFromUtf8(title).c_str(),
                MB_OK | MB_ICONERROR);
  }

  std::string clipboardText() override { return win32::clipboardText(clipboardOwner_); }
  void setClipboardText(const std::string& utf8) override { win32::setClipboardText(clipboardOwner_, utf8); }

  std::optional<int> noteMessageBox(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    return std::nullopt;
  }

 private:
  void push(Event event) override { events_.push_back(std::move(event)); }
  HCURSOR cursor() const override { return cursor_.get(); }
  bool screenSaverHeldOff() const override { return heldOff_; }
  const wchar_t* windowClass() const override { return kWindowClass; }
  HICON icon(bool big) const override { return big ? bigIcon_ : smallIcon_; }

  // The icon group's picture nearest the size the system uses; shared, so
  // Windows keeps it for the program's life and nothing frees it.
  static HICON programIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR | LR_SHARED));
  }

  std::optional<Event> takeEvent() {
    if (events_.empty()) return std::nullopt;
    Event e = std::move(events_.front());
    events_.pop_front();
    return e;
  }

  std::deque<Event> events_;
  HANDLE wake_ = nullptr;
  std::atomic<bool> woken_ = false;
  HWND clipboardOwner_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  LARGE_INTEGER frequency_{};
  WindowId lastId_ = 0;
  win32::Cursor cursor_;
  bool heldOff_ = false;
  std::string title_;
};

}  // namespace

std::unique_ptr<Backend> createWin32Backend() { return std::make_unique<Win32Backend>(); }

}  // namespace backend
