/*
 * Checks when a form's timers tick, by running the application's loop for set stretches of its
 * clock. Handlers count ticks or log times into locals captured by reference, and the assertions
 * after a run read them. Several expectations sit on the exact millisecond a tick falls due, so
 * changing one runFor shifts those after it.
 */
#include "platform/ui/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "headless_app.h"

namespace {

struct TimerTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
};

TEST_F(TimerTest, ShortIntervalsAreRaisedToTenMilliseconds) {
  int ticks = 0;
  auto& t = form.addTimer("t", 1, true);
  t.onTimer = [&] { ++ticks; };
  h.app.runFor(1000);
  // A tick due at the very end of a run counts: 1000 / 10 gives 100, not 99.
  EXPECT_EQ(ticks, 100);
}

TEST_F(TimerTest, TimersDueTogetherAreServedInOneWakeUp) {
  std::vector<std::string> order;
  auto& a = form.addTimer("a", 50, true);
  auto& b = form.addTimer("b", 50, true);
  a.onTimer = [&] { order.push_back("a@" + std::to_string(h.app.now())); };
  b.onTimer = [&] { order.push_back("b@" + std::to_string(h.app.now())); };
  h.app.runFor(50);
  EXPECT_EQ(order, (std::vector<std::string>{"a@50", "b@50"}));
}

TEST_F(TimerTest, EnablingAStoppedTimerStartsAWholeInterval) {
  int ticks = 0;
  auto& t = form.addTimer("t", 50, false);
  t.onTimer = [&] {
    ++ticks;
    t.setEnabled(false);
  };
  h.app.runFor(30);
  t.setEnabled(true);
  // Enabled at 30, the timer is due at 80; this run stops at 79.
  h.app.runFor(49);
  EXPECT_EQ(ticks, 0);
  h.app.runFor(1);
  EXPECT_EQ(ticks, 1);
  // Enabling an enabled timer does not restart it.
  t.setEnabled(true);
  h.app.runFor(30);
  t.setEnabled(true);
  // Enabled at 80, the timer is due at 130, where this run ends; a restart at 110 would delay it
  // to 160.
  h.app.runFor(20);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, ASingleShotTimerTicksOnceForEachTimeItIsSwitchedOn) {
  int ticks = 0;
  bool again = false;
  auto& t = form.addTimer("t", 50, true);
  t.setSingleShot(true);
  t.onTimer = [&] {
    ++ticks;
    EXPECT_FALSE(t.enabled()) << "off before its handler runs";
    // The exchange clears the flag, so the handler rearms the timer once instead of at each tick.
    if (std::exchange(again, false)) t.setEnabled(true);
  };
  h.app.runFor(200);
  EXPECT_EQ(ticks, 1);
  // Switched on again in its handler: one more tick, an interval later.
  again = true;
  t.setEnabled(true);
  h.app.runFor(50);
  EXPECT_EQ(ticks, 2);
  h.app.runFor(49);
  EXPECT_EQ(ticks, 2);
  h.app.runFor(1);
  EXPECT_EQ(ticks, 3);
  h.app.runFor(200);
  EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, AnEscapingExceptionIsShownAndTheLoopGoesOn) {
  int ticks = 0;
  auto& bad = form.addTimer("bad", 100, true);
  auto& good = form.addTimer("good", 100, true);
  bad.onTimer = [&] { throw std::runtime_error("Cannot open the picture file \"x.bmp\"."); };
  good.onTimer = [&] { ++ticks; };
  h.app.runFor(300);
  EXPECT_EQ(ticks, 3);
  ASSERT_EQ(h.backend->messages().size(), 3u);
  EXPECT_EQ(h.backend->messages()[0], "Cannot open the picture file \"x.bmp\".");
}

TEST_F(TimerTest, AModalLoopKeepsEveryTimerTicking) {
  auto& dialog = h.app.createForm<ui::Form>("dialog");
  int ticks = 0;
  auto& t = form.addTimer("t", 10, true);
  t.onTimer = [&] { ++ticks; };
  // showModal returns only once the dialog is gone, so the idle hook must hide it.
  h.backend->onIdle = [&] {
    if (h.app.now() >= 100) dialog.hide();
  };
  h.app.showModal(dialog);
  h.backend->onIdle = nullptr;
  EXPECT_FALSE(dialog.visible());
  EXPECT_GE(ticks, 10);
}

}  // namespace
