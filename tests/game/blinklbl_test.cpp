/*
 * Samples a blinking label's visibility while the headless application runs its timers, and
 * compares the string of ones and zeros with the expected rhythm. Switching blinking on starts the
 * toggles one interval later, and switching it off always leaves the label shown.
 */
#include "game/toolkit/blinklbl.h"

#include <gtest/gtest.h>

#include "ui/headless_app.h"

namespace {

struct BlinkLabelTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  toolkit::TBlinkLabel& label = form.add<toolkit::TBlinkLabel>("Lbonus");

  // Visibility sampled every `step` ms for `count` samples.
  std::string samples(int step, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
      h.app.runFor(step);
      s += label.visible() ? '1' : '0';
    }
    return s;
  }
};

TEST_F(BlinkLabelTest, StartsSteadyWithItsDefaults) {
  EXPECT_FALSE(label.Blink());
  EXPECT_EQ(label.BlinkInterval(), 500);
  EXPECT_TRUE(label.transparent());
  EXPECT_TRUE(label.font().bold);
  EXPECT_EQ(samples(500, 3), "111");
}

TEST_F(BlinkLabelTest, BlinksEveryIntervalWhileOn) {
  label.SetInterval(200);
  label.SetBlink(true);
  // Toggles fall at 200, 400, 600 and 800 ms, and a sample taken at that moment already sees the
  // new state: shown at 100, hidden at 200 and 300, shown at 400.
  EXPECT_EQ(samples(100, 8), "10011001");
}

TEST_F(BlinkLabelTest, TurningBlinkingOffShowsTheLabel) {
  label.hide();
  label.SetBlink(false);
  // Switching off shows a hidden label even if blinking was already off.
  EXPECT_TRUE(label.visible());
  label.SetInterval(200);
  label.SetBlink(true);
  h.app.runFor(200);
  ASSERT_FALSE(label.visible());
  label.SetBlink(false);
  EXPECT_TRUE(label.visible());
  EXPECT_EQ(samples(200, 3), "111");
}

TEST_F(BlinkLabelTest, SettingBlinkTwiceDoesNotRestartTheTimer) {
  label.SetInterval(200);
  label.SetBlink(true);
  h.app.runFor(150);
  label.SetBlink(true);
  h.app.runFor(50);
  EXPECT_FALSE(label.visible()) << "the first toggle still comes at 200 ms";
}

TEST_F(BlinkLabelTest, ANewIntervalTakesEffectForTheFollowingTicks) {
  label.SetInterval(200);
  label.SetBlink(true);
  h.app.runFor(200);
  ASSERT_FALSE(label.visible());
  label.SetInterval(500);
  // Hidden at 200 ms, the label next toggles at 700 and 1200, the fifth and tenth samples.
  EXPECT_EQ(samples(100, 10), "0000111110");
}

TEST_F(BlinkLabelTest, OnBlinkComesOncePerToggleBeforeTheVisibilityChanges) {
  std::string seen;
  label.OnBlink = [&](toolkit::TBlinkLabel& sender) { seen += sender.visible() ? '1' : '0'; };
  label.SetInterval(200);
  label.SetBlink(true);
  h.app.runFor(800);
  EXPECT_EQ(seen, "1010");
}

}  // namespace
