#include "platform/ui/timer.h"

#include "platform/ui/application.h"

namespace ui {

Timer::Timer(Application& app, std::string name, int interval, bool enabled)
    : app_(app), name_(std::move(name)), interval_(interval) {
  app_.registerTimer(this);
  setEnabled(enabled);
}

Timer::~Timer() { app_.unregisterTimer(this); }

namespace {

// Deadlines fall on the 10 ms beat of the application's clock, as the desktop's
// timers fall on its system tick: timers of the same period then share one
// wake-up instead of each waking the program on its own.
backend::Millis onBeat(backend::Millis t) {
  const backend::Millis beat = Timer::kMinimumInterval;
  return (t + beat - 1) / beat * beat;
}

}  // namespace

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) due_ = onBeat(app_.now() + period());
}

void Timer::setDormant(bool on) {
  if (on == dormant_) return;
  dormant_ = on;
  if (!on && enabled_) due_ = onBeat(app_.now() + period());
}

void Timer::sleepFor(backend::Millis delay) {
  if (enabled_) due_ = onBeat(app_.now() + (delay < period() ? period() : delay));
}

void Timer::tickAtOnce() {
  if (enabled_) due_ = app_.now();
}

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) due_ = onBeat(app_.now() + period());
}

void Timer::fire(backend::Millis now) {
  // Late ticks are not caught up: the next one comes a whole period later.
  due_ = onBeat(now + period());
  if (singleShot_) enabled_ = false;
  if (onTimer) onTimer();
}

}  // namespace ui
