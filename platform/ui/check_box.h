#pragma once
#include "platform/ui/button_control.h"

namespace ui {

// A box with a tick and a caption to its right. A click or Space toggles the
// tick and then calls onClick; setting the tick from the program calls nothing.
class CheckBox : public ButtonControl {
 public:
  CheckBox(Control* parent, std::string name);

  bool checked() const { return checked_; }
  void setChecked(bool on);

 protected:
  void paint(gfx::Canvas& canvas) override;
  void click() override;

 private:
  bool checked_ = false;
};

}  // namespace ui
