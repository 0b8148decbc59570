#pragma once
#include <memory>
#include <optional>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/control.h"

namespace ui {

// A top-level window. Its bounds are in screen coordinates.
class Form : public Control {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  Application& app() { return app_; }
  bool windowed() const override { return true; }

  void setCaption(std::string cp1250);
  const std::string& caption() const { return caption_; }
  // Pixels of exactly this colour become holes in the window.
  void setTransparentColor(std::optional<gfx::Color> key) { key_ = key, markDirty(); }
  std::optional<gfx::Color> transparentColor() const { return key_; }

  void setBounds(int left, int top, int width, int height) override;
  using Control::setBounds;
  void setVisible(bool v) override;
  // Client alignment of a top-level window fills the desktop work area.
  void setAlign(Align a) override;
  void centerOnScreen();
  void close();
  void minimize();
  // Lets the window system drag the window with the pointer, as its caption would.
  void beginCaptionDrag();

  // Asked before the size changes; the form's size is still the old one.
  std::function<void(int& newWidth, int& newHeight, bool& resize)> onCanResize;
  std::function<void()> onClose;

  Control* focused() const { return focused_; }
  void setFocus(Control* c);

  // Used by the application loop.
  backend::WindowId windowId() const { return window_->id(); }
  void handle(const backend::Event& e);
  void markDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void repaint();
  void controlHidden(Control& c);
  Control* captured() const { return captured_; }

 private:
  void mouse(const backend::Event& e);
  void keyPress(char key);

  Application& app_;
  std::unique_ptr<backend::Window> window_;
  std::string caption_;
  std::optional<gfx::Color> key_;
  gfx::Bitmap pixels_;
  bool dirty_ = true;
  Control* captured_ = nullptr;
  Control* focused_ = nullptr;
};

}  // namespace ui
