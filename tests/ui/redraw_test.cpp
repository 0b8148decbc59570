/*
 * Counts a form's presents to show that painting follows changes, not the passing of time. The
 * first run gets the opening paint out of the way before the count is taken.
 */
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace {

TEST(Redraw, AnIdleFormIsNotPaintedAgainAndAChangeIsPaintedOnce) {
  HeadlessApp h;
  auto& form = h.app.createForm<ui::Form>("form");
  form.setBounds(0, 0, 200, 100);
  auto& label = form.add<ui::Label>("label");
  label.setCaption("0");
  auto& timer = form.addTimer("keeper", 1, true);
  int ticks = 0;
  timer.onTimer = [&] { ++ticks; };
  form.show();
  h.app.runFor(100);
  const int presents = h.backend->window(form.windowId()).presents;
  h.app.runFor(1000);
  EXPECT_EQ(h.backend->window(form.windowId()).presents, presents) << "ticks that change nothing draw nothing";
  EXPECT_GT(ticks, 0);
  label.setCaption("1");
  // Both captions are set before the loop runs again, so they share one repaint.
  label.setCaption("2");
  h.app.runFor(100);
  EXPECT_EQ(h.backend->window(form.windowId()).presents, presents + 1);
}

}  // namespace
