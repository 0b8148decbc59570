// Timers that sleep until something wakes them or for a while, and the
// screen's cursor watch that wakes a cursor keeper.
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/screen.h"
#include "platform/ui/timer.h"

namespace {

struct DormantTimer : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  ui::Timer& timer = form.addTimer("t", 50, true);
  int ticks = 0;

  void SetUp() override { timer.onTimer = [this] { ++ticks; }; }
};

TEST_F(DormantTimer, NeitherTicksNorWakesTheLoopAndWakesForAWholeInterval) {
  timer.setDormant(true);
  EXPECT_TRUE(timer.enabled());
  EXPECT_FALSE(timer.active()) << "the loop has no deadline for it";
  h.app.runFor(1000);
  EXPECT_EQ(ticks, 0);
  h.app.runFor(5);  // 1005: off the beat
  timer.setDormant(false);
  h.app.runFor(49);
  EXPECT_EQ(ticks, 0);
  h.app.runFor(10);
  EXPECT_EQ(ticks, 1);
}

TEST_F(DormantTimer, ADisabledTimerWokenStaysStopped) {
  timer.setDormant(true);
  timer.setEnabled(false);
  timer.setDormant(false);
  h.app.runFor(200);
  EXPECT_EQ(ticks, 0);
}

TEST_F(DormantTimer, SleepsForAWhileThenTicksAtItsIntervalAgain) {
  timer.sleepFor(1000);
  h.app.runFor(999);
  EXPECT_EQ(ticks, 0);
  h.app.runFor(1);
  EXPECT_EQ(ticks, 1);
  h.app.runFor(50);
  EXPECT_EQ(ticks, 2) << "the interval is kept";
  // A sleep shorter than the interval, or none, brings the next tick to one interval from now.
  timer.sleepFor(5000);
  h.app.runFor(20);
  timer.sleepFor(0);
  h.app.runFor(50);
  EXPECT_EQ(ticks, 3);
}

gfx::Bitmap dot() { return gfx::Bitmap(2, 2, gfx::colors::black); }

TEST(CursorWatch, HearsEveryChangeOfTheCursorInForceWhileItLives) {
  HeadlessApp h;
  ui::Screen& screen = h.app.screen();
  int heard = 0;
  screen.setCursorResource(5, "A", dot, {0, 0});
  {
    ui::Screen::Watch watch = screen.watchCursor([&] { ++heard; });
    screen.setCursor(5);
    EXPECT_EQ(heard, 1);
    screen.setCursor(5);  // already in force
    EXPECT_EQ(heard, 1);
    screen.setCursorResource(5, "B", dot, {0, 0});  // the cursor in force is replaced
    EXPECT_EQ(heard, 2);
    screen.setCursorResource(6, "C", dot, {0, 0});  // not in force
    EXPECT_EQ(heard, 2);
    ui::Screen::Watch moved = std::move(watch);
    screen.setCursor(6);
    EXPECT_EQ(heard, 3);
  }
  screen.setCursor(5);
  EXPECT_EQ(heard, 3) << "an ended watch hears nothing";
}

}  // namespace
