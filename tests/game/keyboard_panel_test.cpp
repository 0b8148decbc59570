/*
 * Drives the easy level's keyboard panel with simulated mouse and key input and checks what the
 * player would see. A click only starts things: the slide and a clicked letter's guess come on
 * later timer ticks, so the tests run the app's clock before looking at the panel height, the
 * labels or the boxes. The fixture starts a game with the word PALEC, which is why the boxes begin
 * as P___C. Tests that need the panel open click its button and wait 500 ms, longer than the 41
 * ticks of 10 ms an opening takes.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

struct KeyboardPanelTest : GameTest {
  // Bound while the fixture is constructed, which works because the base class GameTest and its
  // menu are initialised before this member.
  gameplay::TfLevel& easy = *menu.fLatwy1;

  void SetUp() override {
    GameTest::SetUp();
    start(easy, "PALEC");
  }
  // A control's middle in window coordinates.
  ui::Point middle(ui::Control& c) {
    // Whole-number halves: a control at 100, 40 that is 31 wide and 20 high gives 115, 50.
    const ui::Point o = c.formOrigin();
    return {o.x + c.width() / 2, o.y + c.height() / 2};
  }
  // Moves onto a control, presses and releases there, as a player clicks it.
  void clickAt(ui::Point p) {
    h.move(menu, p.x, p.y);
    h.press(menu, p.x, p.y);
    h.release(menu, p.x, p.y);
    h.settle();
  }
  // The idle look serves for its position alone, so this also works while the hovered look is the
  // one showing.
  void clickKeyboardButton() { clickAt(middle(easy.Klawiatura->idle())); }
};

TEST_F(KeyboardPanelTest, TheButtonSlidesThePanelOpenInFivePixelStepsAndShutAgain) {
  clickKeyboardButton();
  std::vector<int> heights;
  // One sample per 10 ms tick. At 5 pixels a tick the 40th sample, index 39, is 40 * 5 = 200, and
  // the 41st shows that the height stays there.
  for (int tick = 0; tick < 41; ++tick) {
    h.app.runFor(10);
    heights.push_back(easy.Panel1->height());
  }
  EXPECT_EQ(heights.front(), 5);
  EXPECT_EQ(heights[39], 200);
  EXPECT_EQ(heights.back(), 200) << "the last opening tick reaches 205 and comes back to 200 at once";
  EXPECT_EQ(easy.KeyboardState(), 2);
  EXPECT_TRUE(easy.Klawiatura->hovered().visible()) << "the tick shows the hovered look";
  clickKeyboardButton();
  // Shutting takes 200 / 5 = 40 ticks of 10 ms, so 400 ms is exactly enough and leaves no spare
  // tick.
  h.app.runFor(400);
  EXPECT_EQ(easy.Panel1->height(), 0);
  EXPECT_EQ(easy.KeyboardState(), 1);
}

TEST_F(KeyboardPanelTest, TwoQuickClicksMakeOneSlideAndAThirdSlidesBack) {
  clickKeyboardButton();
  h.app.runFor(60);
  // Comes 60 ms after the first click, while the panel is still sliding. The height of 200
  // afterwards shows that it neither turned the slide round nor queued a second one.
  clickKeyboardButton();
  h.app.runFor(1000);
  EXPECT_EQ(easy.Panel1->height(), 200);
  clickKeyboardButton();
  h.app.runFor(1000);
  EXPECT_EQ(easy.Panel1->height(), 0);
}

TEST_F(KeyboardPanelTest, AClickedLetterTurnsRedAndIsGuessedAtTheTickEvenWhenReleasedElsewhere) {
  clickKeyboardButton();
  h.app.runFor(500);
  auto& a = easy.letterLabel('A');
  const ui::Point p = middle(a);
  h.move(menu, p.x, p.y);
  h.press(menu, p.x, p.y);
  h.settle();
  EXPECT_EQ(a.font().color, gfx::colors::red);
  EXPECT_TRUE(a.font().bold) << "bold while hovered";
  // The release lands away from the letter, yet the guess made by the press still counts. Settling
  // does not bring the tick: the label is still visible here and goes within the next 50 ms, when
  // its colour returns to white too.
  h.release(menu, 300, 300);
  h.settle();
  EXPECT_TRUE(a.visible());
  EXPECT_EQ(boxes(easy), "P___C");
  h.app.runFor(50);
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(a.font().color, gfx::colors::white);
  EXPECT_EQ(boxes(easy), "PA__C");
}

TEST_F(KeyboardPanelTest, ANarrowLetterTakesAClickAnywhereInItsCell) {
  clickKeyboardButton();
  h.app.runFor(500);
  auto& i = easy.letterLabel('I');
  const ui::Point o = i.formOrigin();
  clickAt({o.x + 17, o.y + 11});
  h.app.runFor(50);
  EXPECT_FALSE(i.visible());
}

TEST_F(KeyboardPanelTest, ATypedLetterHidesItsLabelAtOnceEvenInTheShutPanel) {
  type("l");
  EXPECT_FALSE(easy.letterLabel('L').visible());
  EXPECT_EQ(easy.Panel1->height(), 0);
}

TEST_F(KeyboardPanelTest, MovingOverThePanelPictureMakesTheLettersRegularAgain) {
  clickKeyboardButton();
  h.app.runFor(500);
  auto& b = easy.letterLabel('B');
  const ui::Point p = middle(b);
  h.move(menu, p.x, p.y);
  h.settle();
  ASSERT_TRUE(b.font().bold);
  const ui::Point o = easy.Klawiaturka->formOrigin();
  // Three pixels in from the panel picture's corner, so the pointer is on the picture itself and
  // not on a letter.
  h.move(menu, o.x + 3, o.y + 3);
  h.settle();
  EXPECT_FALSE(b.font().bold);
}

// The pointer may leave the hovered keyboard button without crossing the bare
// background: over the open keyboard panel and on to the other things lying on
// the screen. Every one of them ends the hover as the background does.
TEST_F(KeyboardPanelTest, TheKeyboardButtonsHoverEndsOverWhateverLiesOnTheBackground) {
  clickKeyboardButton();
  h.app.runFor(500);
  ASSERT_EQ(easy.Panel1->height(), 200);
  ASSERT_TRUE(easy.Klawiatura->hovered().visible()) << "the tick leaves the button hovered";
  const ui::Point panel = easy.Klawiaturka->formOrigin();
  const struct {
    const char* what;
    ui::Point at;
  } places[] = {
      {"the keyboard panel", {panel.x + 3, panel.y + 3}},
      {"a letter", middle(easy.letterLabel('A'))},
      {"the gallows", middle(*easy.wisielec)},
      {"the word board", {easy.Panel2->formOrigin().x + 2, easy.Panel2->formOrigin().y + 2}},
      {"the points caption", middle(*easy.lPunkty)},
  };
  for (const auto& place : places) {
    // Going back to the button before each place makes every round start from the hovered look;
    // otherwise the later places would pass on the state left by the first.
    const ui::Point b = middle(easy.Klawiatura->idle());
    h.move(menu, b.x, b.y);
    h.settle();
    ASSERT_TRUE(easy.Klawiatura->hovered().visible()) << place.what;
    h.move(menu, place.at.x, place.at.y);
    h.settle();
    EXPECT_TRUE(easy.Klawiatura->idle().visible()) << place.what;
    EXPECT_FALSE(easy.Klawiatura->hovered().visible()) << place.what;
  }
}

TEST_F(KeyboardPanelTest, CrossingThePanelLeavesAPendingKeyboardPressAlone) {
  const ui::Point b = middle(easy.Klawiatura->idle());
  h.move(menu, b.x, b.y);
  h.press(menu, b.x, b.y);
  h.release(menu, b.x, b.y);
  // Moves away with no settling or waiting after the release, so the click's tick is still to come
  // when the hover would end. The panel must open all the same.
  h.move(menu, middle(*easy.wisielec).x, middle(*easy.wisielec).y);
  h.settle();
  EXPECT_TRUE(easy.Klawiatura->pressed().visible()) << "the pending press is not cancelled";
  h.app.runFor(500);
  EXPECT_EQ(easy.Panel1->height(), 200);
}

TEST_F(KeyboardPanelTest, TheHardLevelShowsItsNumbersInYellowTheOthersInBlue) {
  EXPECT_EQ(menu.fLatwy1->lLPunkt->font().color, gfx::colors::blue);
  EXPECT_EQ(menu.fSredni1->lLPoziom->font().color, gfx::colors::blue);
  EXPECT_EQ(menu.fTrudny1->lLPunkt->font().color, gfx::colors::yellow);
  EXPECT_EQ(menu.fTrudny1->lLPoziom->font().color, gfx::colors::yellow);
}

TEST_F(KeyboardPanelTest, TheBackButtonShowsTheQuestionOverTheWholeScreen) {
  clickAt(middle(easy.powrot->idle()));
  // The 50 ms let the button's tick come, which opens the question.
  h.app.runFor(50);
  EXPECT_TRUE(easy.fPpytanko->visible());
  EXPECT_EQ(easy.fPpytanko->bounds(), easy.clientRect());
  EXPECT_FALSE(easy.LoadIMG->visible()) << "the first tick hides the loading picture";
}

}  // namespace
