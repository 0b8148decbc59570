/*
 * Drives a label's blinking from one timer, created disabled at 500 ms, so a new label does not
 * blink until SetBlink(true).
 */
#include "game/toolkit/blinklbl.h"

namespace toolkit {

TBlinkLabel::TBlinkLabel(ui::Control* parent, std::string name)
    : ui::Label(parent, std::move(name)), timer_(addTimer("BlinkTimer", 500, false)) {
  gfx::Font f = font();
  f.name = "MS Sans Serif", f.height = -11, f.bold = true;
  setFont(f);
  setTransparent(true);
  timer_.onTimer = [this] { TimerFired(); };
}

void TBlinkLabel::SetInterval(std::uint16_t value) {
  if (value == interval_) return;
  interval_ = value;
  timer_.setInterval(value);
}

void TBlinkLabel::SetBlink(bool value) {
  if (value != blink_) {
    blink_ = value;
    timer_.setEnabled(value);
  }
  // Turning blinking off always leaves the label shown.
  if (!timer_.enabled()) setVisible(true);
}

// Each tick flips the visibility once, so a full cycle takes two intervals, 1000 ms by default.
void TBlinkLabel::TimerFired() {
  BlinkEvent();
  setVisible(!visible());
}

void TBlinkLabel::BlinkEvent() {
  if (OnBlink) OnBlink(*this);
}

}  // namespace toolkit
