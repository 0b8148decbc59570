#pragma once
#include <string>

#include "platform/ui/control.h"

namespace ui {

// What push buttons and check boxes share: a caption, the keyboard focus, and
// the press that only counts when released inside. The button looks pushed
// while the left button is held on it and the pointer is inside, or while
// Space is held; a click comes from a release inside or from Space let go.
class ButtonControl : public Control {
 public:
  ButtonControl(Control* parent, std::string name);
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string cp1250);

  // The pointer is over the button.
  bool hovered() const { return hovered_; }
  // The button shows its pushed look.
  bool down() const { return (pressed_ && hovered_) || spaceDown_; }

 protected:
  void mouseDown(MouseButton b, int x, int y) override;
  void mouseMove(int x, int y) override;
  void mouseUp(MouseButton b, int x, int y) override;
  void mouseEnter() override;
  void mouseLeave() override;
  void keyDown(int& key, ShiftState shift) override;
  void keyUp(int& key, ShiftState shift) override;
  void focusChanged(bool gained) override;

 private:
  void setState(bool pressed, bool hovered, bool spaceDown);
  std::string caption_;
  bool pressed_ = false;
  bool hovered_ = false;
  bool spaceDown_ = false;
};

}  // namespace ui
