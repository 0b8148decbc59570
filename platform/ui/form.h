#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/control.h"

namespace ui {

enum class FormStyle {
  Skinned,   // borderless: the form draws its own title bar and border
  Standard,  // the window system's frame and caption, minimise button only, fixed size or constraints
  Popup,     // borderless, above its owner, never takes the keyboard (a drop-down list)
};

// What closed a modal form; showModal() returns it.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// A top-level window. Its bounds are in screen coordinates (the client area for
// a standard form, whose frame the window system adds around it).
class Form : public Control {
 public:
  Form(Application& app, std::string name, FormStyle style = FormStyle::Skinned);
  ~Form() override;

  Application& app() { return app_; }
  bool windowed() const override { return true; }

  FormStyle style() const { return style_; }
  // Changes the window's kind; meant for a form that was not shown yet.
  void setStyle(FormStyle style);
  // The form this one stays above (a dialog's program window, a drop-down's form).
  void setOwner(Form* owner);
  Form* owner() const { return owner_; }
  // True when `other` is this form or a form owned by it, directly or deeper.
  bool owns(const Form* other) const;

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

  // Keyboard focus: the control that takes key downs, typed characters and key releases.
  Control* focused() const { return focused_; }
  void setFocus(Control* c);
  // The first focusable control in creation order; null when there is none.
  Control* firstFocusable() const;
  // Moves the focus to the next (or previous) tab stop in creation order, wrapping around.
  void focusNext(bool backwards);

  // Enter activates the default control and Escape the cancel control, unless
  // the focused control took the key itself.
  void setDefaultControl(Control* c) { setRole(default_, c); }
  void setCancelControl(Control* c) { setRole(cancel_, c); }
  Control* defaultControl() const { return default_; }
  Control* cancelControl() const { return cancel_; }

  // Setting a result other than None closes a modal form with it.
  void setModalResult(ModalResult r);
  ModalResult modalResult() const { return modalResult_; }

  // The control under the pointer, as the form last saw it.
  Control* hovered() const { return hovered_; }
  // Modifier keys held at the last input event.
  ShiftState shiftState() const { return shift_; }
  Control* captured() const { return captured_; }

  // Used by the application loop.
  backend::WindowId windowId() const { return window_->id(); }
  backend::Window& window() { return *window_; }
  void handle(const backend::Event& e);
  // The whole form, or a part of it (form coordinates), is to be painted again.
  void markDirty() { markDirty(clientRect()); }
  void markDirty(const Rect& part) { dirty_ = true, dirtyArea_ = dirtyArea_.unite(part); }
  bool dirty() const { return dirty_; }
  // Paints what was marked (everything when nothing was) and shows it.
  void repaint();
  void controlHidden(Control& c);
  void forget(Control& c);
  // The pointer rests at `p` (form coordinates) while what lies under it may have
  // changed: the control now under it receives one mouse move, as the desktop does.
  void pointerRestsAt(Point p);
  // Another window became modal: hover and capture end here.
  void releaseInput();
  // The pointer went over another window: nothing here is hovered (a capture stays).
  void pointerLeft();

 private:
  void mouse(const backend::Event& e);
  void hover(Control* c);
  void moveTo(Control& c, Point p);
  void routeKeyDown(const backend::Event& e);
  void routeKeyPress(char key);
  Control& keyTarget();
  bool dialogKey(int key, ShiftState shift);
  void setRole(Control*& role, Control* c);
  void createWindow();
  void applySizeLimits();
  std::vector<Control*> tabOrder() const;

  Application& app_;
  FormStyle style_;
  std::unique_ptr<backend::Window> window_;
  Form* owner_ = nullptr;
  std::string caption_;
  std::optional<gfx::Color> key_;
  gfx::Bitmap pixels_;
  bool dirty_ = true;
  Rect dirtyArea_;
  Control* captured_ = nullptr;
  Control* focused_ = nullptr;
  Control* hovered_ = nullptr;
  Control* default_ = nullptr;
  Control* cancel_ = nullptr;
  ShiftState shift_;
  ModalResult modalResult_ = ModalResult::None;
};

}  // namespace ui
