#pragma once
#include <cstdint>
#include <functional>

#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace toolkit {

// A label that blinks by toggling its own visibility on a timer it owns.
class TBlinkLabel : public ui::Label {
 public:
  TBlinkLabel(ui::Control* parent, std::string name);

  bool Blink() const { return blink_; }
  void SetBlink(bool value);
  std::uint16_t BlinkInterval() const { return interval_; }
  void SetInterval(std::uint16_t value);

  // Called on every blink tick, before the visibility changes.
  std::function<void(TBlinkLabel& sender)> OnBlink;

  virtual void TimerFired();
  virtual void BlinkEvent();

 private:
  bool blink_ = false;
  std::uint16_t interval_ = 500;
  ui::Timer& timer_;
};

}  // namespace toolkit
