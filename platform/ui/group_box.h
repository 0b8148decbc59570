#pragma once
#include <string>

#include "platform/ui/control.h"

namespace ui {

// A captioned etched frame that holds other controls.
class GroupBox : public Control {
 public:
  GroupBox(Control* parent, std::string name);
  bool windowed() const override { return true; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string cp1250);

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  std::string caption_;
};

}  // namespace ui
