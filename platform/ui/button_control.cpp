/*
 * Reduces mouse, Space and focus events to three flags from which down() derives the pushed look.
 * The handlers change the flags through setState and pass the event on to Control. Only the
 * release of Space calls click() here.
 */
#include "platform/ui/button_control.h"

#include "platform/ui/classic_look.h"

namespace ui {

ButtonControl::ButtonControl(Control* parent, std::string name) : Control(parent, std::move(name)) {
  setFont(classic::dialogFont());
}

void ButtonControl::setCaption(std::string cp1250) {
  if (cp1250 == caption_) return;
  caption_ = std::move(cp1250);
  invalidate();
}

void ButtonControl::setState(bool pressed, bool hovered, bool spaceDown) {
  const bool wasDown = down();
  pressed_ = pressed, hovered_ = hovered, spaceDown_ = spaceDown;
  // Hovering over an unpressed button changes hovered_ but not down(), so nothing is repainted.
  if (down() != wasDown) invalidate();
}

void ButtonControl::mouseDown(MouseButton b, int x, int y) {
  if (b == MouseButton::Left) setState(true, true, spaceDown_);
  Control::mouseDown(b, x, y);
}

void ButtonControl::mouseMove(int x, int y) {
  // While pressed, the pointer leaving or coming back pops the button out or in again.
  if (pressed_) setState(true, clientRect().contains({x, y}), spaceDown_);
  Control::mouseMove(x, y);
}

void ButtonControl::mouseUp(MouseButton b, int x, int y) {
  // The flags change before Control sees the release, so whatever it runs finds the button already
  // up.
  if (b == MouseButton::Left) setState(false, clientRect().contains({x, y}), spaceDown_);
  Control::mouseUp(b, x, y);
}

void ButtonControl::mouseEnter() {
  setState(pressed_, true, spaceDown_);
  Control::mouseEnter();
}

void ButtonControl::mouseLeave() {
  setState(pressed_, false, spaceDown_);
  Control::mouseLeave();
}

void ButtonControl::keyDown(int& key, ShiftState shift) {
  Control::keyDown(key, shift);
  if (key == key::Space) {
    setState(pressed_, hovered_, true);
    key = 0;
  }
}

void ButtonControl::keyUp(int& key, ShiftState shift) {
  Control::keyUp(key, shift);
  // Space pressed on another control and let go here does not click. State and key are cleared
  // first, so a click that runs a nested loop leaves no button stuck down.
  if (key == key::Space && spaceDown_) {
    setState(pressed_, hovered_, false);
    key = 0;
    click();
  }
}

void ButtonControl::focusChanged(bool gained) {
  // Space let go elsewhere must not click later.
  if (!gained) setState(pressed_, hovered_, false);
  invalidate();
  Control::focusChanged(gained);
}

}  // namespace ui
