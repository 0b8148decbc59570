#pragma once
// One top-level window of the program. Its bounds are those of its client
// area on the screen, whatever frame Windows draws around it.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/hole_mask.h"
#include "platform/backend/win32/surface.h"
#include "platform/backend/win32/window_host.h"

namespace backend::win32 {

class Win32Window final : public Window {
 public:
  Win32Window(WindowHost& host, WindowId id, const WindowOptions& options);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  WindowId id() const override { return id_; }
  void setBounds(const gfx::Rect& screenRect) override;
  gfx::Rect bounds() const override { return bounds_; }
  void show() override;
  void hide() override;
  void minimize() override;
  void raise() override;
  void takeKeyboard() override;
  void setTitle(const std::string& utf8) override;
  void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> keyColor, const gfx::Rect& changed) override;
  void beginCaptionDrag() override;
  void captureMouse(bool on) override;
  void setOwner(Window* owner) override;
  void setSizeLimits(gfx::Size min, gfx::Size max) override;

  HWND hwnd() const { return hwnd_; }

  // The window procedure's work: turns a message into events for the host.
  // False leaves the message to DefWindowProc.
  bool handle(UINT message, WPARAM w, LPARAM l, LRESULT& result);

 private:
  DWORD style() const;
  DWORD exStyle() const;
  RECT frameFor(const gfx::Rect& client) const;  // the window rectangle around a client rectangle
  void applyBounds();
  void applyShape(const gfx::Bitmap& pixels, gfx::Color key, gfx::Rect changed);
  void emit(EventType type);
  bool mouse(UINT message, WPARAM w, LPARAM l);
  bool keyboard(UINT message, WPARAM w, LPARAM l);

  WindowHost& host_;
  WindowId id_;
  WindowStyle kind_;
  HWND hwnd_ = nullptr;
  gfx::Rect bounds_;
  gfx::Size minSize_, maxSize_;
  Surface surface_;
  // Which pixels are holes (0) as the shape was last worked out, for which key.
  HoleMask holes_;
  bool shaped_ = false;
  bool tracking_ = false;    // asked for WM_MOUSELEAVE
  wchar_t highSurrogate_ = 0;  // the first half of a character typed in two WM_CHARs
};

}  // namespace backend::win32
