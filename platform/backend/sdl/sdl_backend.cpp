#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <string_view>

#include "platform/backend/sdl/key_codes.h"
#include "platform/backend/sdl/png_icon.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/signal_wake.h"
#include "platform/backend/sdl/surface.h"
#include "platform/backend/sdl/x11_resources.h"

namespace backend {
namespace sdl {
namespace {

std::string noDisplayText(const std::string& why) {
  return "Nie można otworzyć ekranu: gra potrzebuje pulpitu z oknami.\n(" + why + ")";
}

class SdlBackend final : public Backend, public WindowHost {
 public:
  SdlBackend() {
    // The screen saver runs unless the program holds it off (while a window of it has the focus).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The windows show pixels painted in memory: the window system's own framebuffer
    // serves that without loading a GPU driver (which would cost about 100 MiB).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw NoDisplayError(noDisplayText(SDL_GetError()));
    // Without a display SDL falls back to a driver that shows nothing, and the
    // game would run unseen for ever; only a driver asked for by name (tests)
    // may be one of those.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if ((!chosen || !*chosen) && (name.empty() || name == "offscreen" || name == "dummy")) {
      SDL_Quit();
      const char* x = SDL_getenv("DISPLAY");
      const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
      throw NoDisplayError(noDisplayText(
          (x && *x) || (wayland && *wayland)
              ? "the display " + std::string(x && *x ? x : wayland) + " cannot be opened"
              : std::string("no window system is running: DISPLAY and WAYLAND_DISPLAY are not set")));
    }
    SDL_StartTextInput();
    wake_ = std::make_unique<SignalWake>();
  }
  ~SdlBackend() override {
    wake_.reset();
    if (cursor_) SDL_FreeCursor(cursor_);
    SDL_Quit();
  }

  std::unique_ptr<Window> createWindow(const WindowOptions& o) override {
    auto w = std::make_unique<SdlWindow>(*this, o);
    windows_[w->id()] = w.get();
    return w;
  }
  void forget(WindowId id) override { windows_.erase(id); }

  std::optional<Event> waitEvent(std::optional<Millis> deadline) override {
    for (;;) {
      if (pumpNeeded()) SDL_PumpEvents();
      SDL_Event e;
      while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        if (auto ev = translate(e)) return ev;
      // A wake-up from another thread: the loop has work of its own.
      if (woken_.exchange(false)) return std::nullopt;
      const Millis left = deadline ? *deadline - now() : -1;
      if (deadline && left <= 0) return std::nullopt;
      if (!sleepOnDisplay(deadline ? left : -1)) return std::nullopt;
    }
  }

  void wake() override {
    woken_ = true;
    if (wake_ && display_) return wake_->poke();
    // Other window systems sleep in SDL's own wait, which an event ends.
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  }

  Millis now() override { return static_cast<Millis>(SDL_GetTicks64()); }
  std::int64_t calendarSeconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
  gfx::Size screenSize() override {
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) return {1024, 768};
    return {m.w, m.h};
  }
  gfx::Rect workArea() override {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) {
      auto s = screenSize();
      return {0, 0, s.width, s.height};
    }
    return {r.x, r.y, r.w, r.h};
  }
  std::optional<double> desktopDpi() override { return x11DesktopDpi(); }
  void setCursor(const gfx::Bitmap& image, gfx::Point hot) override {
    gfx::Bitmap copy = image;
    const std::uint32_t key = 0xFF000000u | image.transparentColor().rgb;
    for (int y = 0; y < copy.height(); ++y)
      for (int x = 0; x < copy.width(); ++x)
        if (copy.row(y)[x] == key) copy.row(y)[x] = 0;  // fully transparent
    SurfacePtr s = wrap(copy);
    SDL_Cursor* c = s ? SDL_CreateColorCursor(s.get(), hot.x, hot.y) : nullptr;
    if (!c) return;
    SDL_SetCursor(c);
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = c;
  }
  void setScreenSaverEnabled(bool on) override { on ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }
  // Decoded once; SDL copies the pixels into each window's _NET_WM_ICON.
  void setApplicationIcon(std::span<const std::uint8_t> png) override {
    icon_ = readPngIcon(png);
    for (auto& [id, w] : windows_) SDL_SetWindowIcon(w->sdl(), icon_.get());
  }
  void setApplicationTitle(const std::string& utf8) override {
    applicationTitle_ = utf8;
    for (auto& [id, w] : windows_) classify(w->sdl());
  }
  // Names the window's class after the program, which task bars group and label windows by.
  void classify(SDL_Window* w) {
    if (applicationTitle_.empty()) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return;
    std::string name = applicationTitle_;
    XClassHint hint{name.data(), name.data()};
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
  }
  std::string clipboardText() override {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  void setClipboardText(const std::string& utf8) override { SDL_SetClipboardText(utf8.c_str()); }
  std::optional<int> noteMessageBox(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return std::nullopt;
  }

  void showMessage(const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  }

  // The pointer's offset in the window comes from the press that starts the drag;
  // every motion of the window's own then puts the window under the pointer again.
  void startDrag(SdlWindow& w) override {
    drag_ = Drag{&w, lastPress_.x, lastPress_.y};
    // The X server reports each motion's place on the screen; SDL keeps only the window's.
    if (display_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_CaptureMouse(SDL_TRUE);
  }

 private:
  struct Drag {
    SdlWindow* window;
    int grabX, grabY;  // the pointer's place in the window at the press
  };

  Event dragTo(int x, int y) {
    SdlWindow& w = *drag_->window;
    SDL_SetWindowPosition(w.sdl(), x, y);
    w.movedTo(x, y);
    Event moved;
    moved.type = EventType::Moved, moved.window = w.id(), moved.x = x, moved.y = y;
    return moved;
  }

  void endDrag() {
    SDL_CaptureMouse(SDL_FALSE);
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    drag_.reset();
  }

  std::optional<Event> translate(const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONDOWN) lastPress_ = {e.button.x, e.button.y};
    if (drag_) {
      if (e.type == SDL_SYSWMEVENT && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = e.syswm.msg->msg.x11.event;
        if (x.type != MotionNotify) return std::nullopt;
        return dragTo(x.xmotion.x_root - drag_->grabX, x.xmotion.y_root - drag_->grabY);
      }
      if (e.type == SDL_MOUSEMOTION) {
        if (display_) return std::nullopt;  // followed from the X events above
        // Elsewhere: the motion's place in the window, relative to where the window is now.
        const gfx::Rect b = drag_->window->bounds();
        return dragTo(b.left + e.motion.x - drag_->grabX, b.top + e.motion.y - drag_->grabY);
      }
      if (e.type == SDL_MOUSEBUTTONUP) {
        endDrag();
        return std::nullopt;
      }
    }
    Event ev;
    switch (e.type) {
      case SDL_QUIT: ev.type = EventType::Quit; return ev;
      case SDL_MOUSEMOTION:
        ev.type = EventType::MouseMove, ev.window = e.motion.windowID, ev.x = e.motion.x, ev.y = e.motion.y;
        ev.modifiers = modifiers(static_cast<Uint16>(SDL_GetModState()));
        return ev;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
        ev.window = e.button.windowID, ev.x = e.button.x, ev.y = e.button.y, ev.clicks = e.button.clicks;
        ev.button = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                    : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                           : MouseButton::Left;
        ev.modifiers = modifiers(static_cast<Uint16>(SDL_GetModState()));
        return ev;
      case SDL_TEXTINPUT:
        ev.type = EventType::Text, ev.window = e.text.windowID, ev.text = e.text.text;
        return ev;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        ev.window = e.key.windowID, ev.key = virtualKey(e.key.keysym.sym);
        ev.modifiers = modifiers(e.key.keysym.mod);
        if (ev.key == 0) return std::nullopt;
        return ev;
      case SDL_WINDOWEVENT: {
        ev.window = e.window.windowID;
        auto it = windows_.find(ev.window);
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: ev.type = EventType::CloseRequest; return ev;
          case SDL_WINDOWEVENT_LEAVE: ev.type = EventType::MouseLeave; return ev;
          case SDL_WINDOWEVENT_FOCUS_GAINED: ev.type = EventType::FocusGained; return ev;
          case SDL_WINDOWEVENT_FOCUS_LOST: ev.type = EventType::FocusLost; return ev;
          // The window system may have dropped the pixels, or a resize may have
          // given the window a new, blank surface: the form paints itself whole.
          case SDL_WINDOWEVENT_EXPOSED: ev.type = EventType::Exposed; return ev;
          case SDL_WINDOWEVENT_MOVED:
            if (it != windows_.end()) it->second->movedTo(e.window.data1, e.window.data2);
            ev.type = EventType::Moved, ev.x = e.window.data1, ev.y = e.window.data2;
            return ev;
          default: return std::nullopt;
        }
      }
      default: return std::nullopt;
    }
  }

  // Waking for a timer costs one poll on the display's connection: SDL's own
  // wait would read the connection several times on every wake-up.
  bool pumpNeeded() {
    if (!display_) return true;
    if (readable_) {
      readable_ = false;
      return true;
    }
    return XEventsQueued(display_, QueuedAlready) > 0;
  }

  // Sleeps until the display has input (true) or the time is up (false).
  bool sleepOnDisplay(Millis timeout) {
    if (!display_) {
      // Other window systems: SDL's own wait, the event left in its queue.
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, timeout < 0 ? -1 : static_cast<int>(std::min<Millis>(timeout, 1 << 30))) != 1)
        return false;
      SDL_PushEvent(&e);
      return true;
    }
    // Painting waits for the server's replies and may read input into Xlib's own
    // queue, where poll() cannot see it: such input must not wait for the next one.
    if (XEventsQueued(display_, QueuedAfterFlush) > 0) {
      readable_ = true;
      return true;
    }
    pollfd p[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_ ? wake_->fd() : -1, POLLIN, 0}};
    const int r = poll(p, 2, timeout < 0 ? -1 : static_cast<int>(std::min<Millis>(timeout, 1 << 30)));
    if (r == 0) return false;
    if (p[1].revents & POLLIN) wake_->drain();
    readable_ = true;  // input, or a signal that SDL has turned into a quit event
    return true;
  }

 public:
  void windowCreated(SdlWindow& window) override {
    SDL_Window* w = window.sdl();
    classify(w);
    if (icon_) SDL_SetWindowIcon(w, icon_.get());
    if (display_) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) display_ = info.info.x11.display;
  }

 private:
  Display* display_ = nullptr;
  bool readable_ = true;
  std::unique_ptr<SignalWake> wake_;
  std::atomic<bool> woken_ = false;
  std::map<WindowId, SdlWindow*> windows_;
  std::optional<Drag> drag_;
  gfx::Point lastPress_;
  std::string applicationTitle_;
  SurfacePtr icon_;
  SDL_Cursor* cursor_ = nullptr;
};

}  // namespace
}  // namespace sdl

std::unique_ptr<Backend> createSdlBackend() { return std::make_unique<sdl::SdlBackend>(); }

}  // namespace backend
