#pragma once
// One window of the program through SDL: shaped where the form has a key
// colour, drawn from the form's pixels straight to X11 where it can be.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/hole_mask.h"
#include "platform/backend/sdl/window_host.h"
#include "platform/backend/sdl/x11_output.h"

namespace backend::sdl {

class SdlWindow final : public Window {
 public:
  SdlWindow(WindowHost& owner, const WindowOptions& o);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  WindowId id() const override { return SDL_GetWindowID(window_); }
  void setBounds(const gfx::Rect& r) override;
  gfx::Rect bounds() const override { return bounds_; }
  void show() override;
  void hide() override { SDL_HideWindow(window_); }
  void minimize() override { SDL_MinimizeWindow(window_); }
  void raise() override;
  // Without a window manager a click gives no window the keyboard.
  void takeKeyboard() override { SDL_SetWindowInputFocus(window_); }
  void setTitle(const std::string& t) override { SDL_SetWindowTitle(window_, t.c_str()); }
  void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key, const gfx::Rect& changed) override;
  void beginCaptionDrag() override { owner_.startDrag(*this); }
  void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }
  void setOwner(Window* owner) override;
  void setSizeLimits(gfx::Size min, gfx::Size max) override;

  SDL_Window* sdl() const { return window_; }
  void movedTo(int x, int y) { bounds_.left = x, bounds_.top = y; }

 private:
  void applyShape(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed);
  void applySize();
  void applyBounds();

  WindowHost& owner_;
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

}  // namespace backend::sdl
