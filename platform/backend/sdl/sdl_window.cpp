#include "platform/backend/sdl/sdl_window.h"

#include <SDL_shape.h>

#include <algorithm>
#include <stdexcept>

#include "platform/backend/sdl/surface.h"
#include "platform/backend/sdl/x11_borderless.h"

namespace backend::sdl {

SdlWindow::SdlWindow(WindowHost& owner, const WindowOptions& o) : owner_(owner), bounds_(o.bounds) {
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
  owner_.windowCreated(*this);
  x11_ = X11Output::open(window_);
}

SdlWindow::~SdlWindow() {
  x11_.reset();
  owner_.forget(SDL_GetWindowID(window_));
  SDL_DestroyWindow(window_);
}

void SdlWindow::setBounds(const gfx::Rect& r) {
  bounds_ = r;
  // Each change waits on the window system: a hidden window takes its
  // place when shown, a shown one is given only what changed.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) applyBounds();
}

void SdlWindow::show() {
  applySize();
  SDL_ShowWindow(window_);
  // Shaped windows are born off screen; put the window where the form says.
  SDL_SetWindowPosition(window_, bounds_.left, bounds_.top);
  SDL_RaiseWindow(window_);
}

void SdlWindow::raise() {
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void SdlWindow::setOwner(Window* owner) {
  if (auto* o = dynamic_cast<SdlWindow*>(owner)) SDL_SetWindowModalFor(window_, o->window_);
}

void SdlWindow::setSizeLimits(gfx::Size min, gfx::Size max) {
  SDL_SetWindowMinimumSize(window_, std::max(1, min.width), std::max(1, min.height));
  SDL_SetWindowMaximumSize(window_, std::max(1, max.width), std::max(1, max.height));
}

void SdlWindow::applySize() {
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != bounds_.width || h != bounds_.height) SDL_SetWindowSize(window_, bounds_.width, bounds_.height);
}

void SdlWindow::applyBounds() {
  applySize();
  int x, y;
  SDL_GetWindowPosition(window_, &x, &y);
  if (x != bounds_.left || y != bounds_.top) SDL_SetWindowPosition(window_, bounds_.left, bounds_.top);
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

}  // namespace backend::sdl
