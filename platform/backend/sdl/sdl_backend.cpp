#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_shape.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/backend/hole_mask.h"
#include "platform/backend/sdl/signal_wake.h"
#include "platform/backend/sdl/x11_borderless.h"
#include "platform/backend/sdl/x11_output.h"

namespace backend {
namespace {

std::string noDisplayText(const std::string& why) {
  return "Nie można otworzyć ekranu: gra potrzebuje pulpitu z oknami.\n(" + why + ")";
}

int virtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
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
  return Modifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr wrap(const gfx::Bitmap& b) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(b.data()), b.width(), b.height(), 32,
                                                       b.width() * 4, SDL_PIXELFORMAT_ARGB8888));
}

class SdlBackend;

class SdlWindow : public Window {
 public:
  SdlWindow(SdlBackend& owner, const WindowOptions& o);
  ~SdlWindow() override;
  WindowId id() const override { return SDL_GetWindowID(window_); }
  void setBounds(const gfx::Rect& r) override {
    bounds_ = r;
    // Each change waits on the window system: a hidden window takes its
    // place when shown, a shown one is given only what changed.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) applyBounds();
  }
  gfx::Rect bounds() const override { return bounds_; }
  void show() override {
    applySize();
    SDL_ShowWindow(window_);
    // Shaped windows are born off screen; put the window where the form says.
    SDL_SetWindowPosition(window_, bounds_.left, bounds_.top);
    SDL_RaiseWindow(window_);
  }
  void hide() override { SDL_HideWindow(window_); }
  void minimize() override { SDL_MinimizeWindow(window_); }
  void raise() override {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
  }
  // Without a window manager a click gives no window the keyboard.
  void takeKeyboard() override { SDL_SetWindowInputFocus(window_); }
  void setTitle(const std::string& t) override { SDL_SetWindowTitle(window_, t.c_str()); }
  void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key, const gfx::Rect& changed) override;
  void beginCaptionDrag() override;
  void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }
  void setOwner(Window* owner) override;
  void setSizeLimits(gfx::Size min, gfx::Size max) override {
    SDL_SetWindowMinimumSize(window_, std::max(1, min.width), std::max(1, min.height));
    SDL_SetWindowMaximumSize(window_, std::max(1, max.width), std::max(1, max.height));
  }

  SDL_Window* sdl() const { return window_; }
  void movedTo(int x, int y) { bounds_.left = x, bounds_.top = y; }
 private:
  void applyShape(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed);
  void applySize() {
    int w, h;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != bounds_.width || h != bounds_.height) SDL_SetWindowSize(window_, bounds_.width, bounds_.height);
  }
  void applyBounds() {
    applySize();
    int x, y;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x != bounds_.left || y != bounds_.top) SDL_SetWindowPosition(window_, bounds_.left, bounds_.top);
  }
  SdlBackend& owner_;
  SDL_Window* window_ = nullptr;
  bool shaped_ = false;
  // The holes as the window's shape was last worked out, and whether a shape was ever set.
  HoleMask holes_;
  bool shapeSet_ = false;
  // On X11 the pixels go to the window straight from the form's buffer; elsewhere
  // through SDL's window surface, and a new surface (after a resize) is drawn whole.
  std::unique_ptr<X11Output> x11_;
  SDL_Surface* drawn_ = nullptr;
  gfx::Rect bounds_;
};

class SdlBackend : public Backend {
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
  void forget(WindowId id) { windows_.erase(id); }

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
  void startDrag(SdlWindow* w) {
    drag_ = Drag{w, lastPress_.x, lastPress_.y};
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
  void windowCreated(SDL_Window* w) {
    classify(w);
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
  SDL_Cursor* cursor_ = nullptr;
};

SdlWindow::SdlWindow(SdlBackend& owner, const WindowOptions& o) : owner_(owner), bounds_(o.bounds) {
  const gfx::Rect& b = o.bounds;
  switch (o.style) {
    case WindowStyle::Borderless:
      // A shaped window lets the key colour punch holes; fall back to a plain one where unsupported.
      window_ = SDL_CreateShapedWindow(o.titleUtf8.c_str(), b.left, b.top, b.width, b.height,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
      shaped_ = window_ != nullptr;
      if (!window_)
        window_ = SDL_CreateWindow(o.titleUtf8.c_str(), b.left, b.top, b.width, b.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
      break;
    case WindowStyle::Standard:
      // Not resizable: the window system then offers minimise and close only.
      window_ = SDL_CreateWindow(o.titleUtf8.c_str(), b.left, b.top, b.width, b.height, SDL_WINDOW_HIDDEN);
      break;
    case WindowStyle::Popup:
      window_ = SDL_CreateWindow(o.titleUtf8.c_str(), b.left, b.top, b.width, b.height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU |
                                     SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP);
      break;
  }
  if (!window_) throw std::runtime_error(std::string("Cannot create a window: ") + SDL_GetError());
  if (o.style != WindowStyle::Standard) keepBorderless(window_);
  SDL_SetWindowPosition(window_, b.left, b.top);
  owner_.windowCreated(window_);
  x11_ = X11Output::open(window_);
}

void SdlWindow::setOwner(Window* owner) {
  if (auto* o = dynamic_cast<SdlWindow*>(owner)) SDL_SetWindowModalFor(window_, o->window_);
}

SdlWindow::~SdlWindow() {
  x11_.reset();
  owner_.forget(SDL_GetWindowID(window_));
  SDL_DestroyWindow(window_);
}

// The key colour's pixels become holes. Only the changed part is looked at;
// the shape is set again when a pixel there became a hole or stopped being one,
// or when the size changed. A window without holes never gets a shape.
void SdlWindow::applyShape(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed) {
  if (!holes_.update(pixels, key, changed, shapeSet_)) return;
  SurfacePtr s = wrap(pixels);
  if (!s) return;
  SDL_WindowShapeMode mode;
  mode.mode = ShapeModeColorKey;
  mode.parameters.colorKey = SDL_Color{Uint8(key.r()), Uint8(key.g()), Uint8(key.b()), 255};
  SDL_SetWindowShape(window_, s.get(), &mode);
  shapeSet_ = true;
  // Setting the first shape moves the window to where it was created; keep it where it is.
  SDL_SetWindowPosition(window_, bounds_.left, bounds_.top);
}

void SdlWindow::present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key, const gfx::Rect& changed) {
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != pixels.width() || h != pixels.height()) SDL_SetWindowSize(window_, pixels.width(), pixels.height());
  const gfx::Rect all{0, 0, pixels.width(), pixels.height()};
  gfx::Rect area = changed.intersect(all);
  if (shaped_ && key) applyShape(pixels, *key, area);
  if (x11_) return x11_->put(pixels, area);
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  SurfacePtr src = wrap(pixels);
  if (!target || !src) return;
  if (target != drawn_ || target->w != pixels.width() || target->h != pixels.height()) area = all;
  drawn_ = target;
  if (area.empty()) return;
  SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_NONE);
  SDL_Rect r{area.left, area.top, area.width, area.height};
  SDL_Rect to = r;
  SDL_BlitSurface(src.get(), &r, target, &to);
  SDL_UpdateWindowSurfaceRects(window_, &r, 1);
}

void SdlWindow::beginCaptionDrag() { owner_.startDrag(this); }

}  // namespace

std::unique_ptr<Backend> createSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace backend
