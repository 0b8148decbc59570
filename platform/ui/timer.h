#pragma once
#include <functional>
#include <string>

#include "platform/backend/backend.h"

namespace ui {

class Application;

// A window timer: ticks come from the application loop, never in the middle of
// a handler. Intervals under 10 ms are raised to 10 ms, as on the desktop the
// game was made for.
class Timer {
 public:
  static constexpr int kMinimumInterval = 10;

  Timer(Application& app, std::string name, int interval, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  // Enabling a stopped timer starts a new interval; enabling a running one changes nothing.
  void setEnabled(bool on);
  int interval() const { return interval_; }
  void setInterval(int ms);

  // A dormant timer stays enabled but does not tick, for a timer whose ticks
  // would change nothing until something else happens; waking it starts a
  // whole interval.
  void setDormant(bool on);
  bool dormant() const { return dormant_; }
  // Puts the next tick off until `delay` ms from now (at least one interval),
  // for a timer whose ticks can change nothing before then; the interval
  // stays, and the tick after that comes an interval later.
  void sleepFor(backend::Millis delay);
  // Makes the next tick due at once, for work done in steps: the loop shows
  // what the last step painted and handles waiting input before it comes.
  void tickAtOnce();
  // A single-shot timer switches itself off as it ticks, before its handler
  // runs: one tick for each time it is switched on (the handler may switch it
  // on again for another).
  void setSingleShot(bool on) { singleShot_ = on; }
  bool singleShot() const { return singleShot_; }

  std::function<void()> onTimer;

  // Used by the application loop. A timer without a handler never wakes it.
  bool active() const { return enabled_ && !dormant_ && onTimer != nullptr; }
  backend::Millis due() const { return due_; }
  void fire(backend::Millis now);

 private:
  int period() const { return interval_ < kMinimumInterval ? kMinimumInterval : interval_; }
  Application& app_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  bool dormant_ = false;
  bool singleShot_ = false;
  backend::Millis due_ = 0;
};

}  // namespace ui
