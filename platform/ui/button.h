#pragma once
#include "platform/ui/button_control.h"
#include "platform/ui/form.h"

namespace ui {

// A push button. Enter or Space clicks it when it has the focus; as its form's
// default button Enter clicks it from anywhere on the form, as its cancel button Escape does.
class Button : public ButtonControl {
 public:
  Button(Control* parent, std::string name);

  void setDefault(bool on);
  bool isDefault() const;
  void setCancel(bool on);
  bool isCancel() const;
  // A click also closes a modal form with this result (None: it does not).
  void setModalResult(ModalResult r) { modalResult_ = r; }
  ModalResult modalResult() const { return modalResult_; }

 protected:
  void paint(gfx::Canvas& canvas) override;
  void click() override;
  void keyDown(int& key, ShiftState shift) override;

 private:
  // Drawn with the heavy outline: the focused button, or the default one while no button has the focus.
  bool showsAsDefault();
  ModalResult modalResult_ = ModalResult::None;
};

}  // namespace ui
