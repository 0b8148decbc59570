/*
 * Checks the main window's own behaviour: its size limits, filling and restoring, title bar,
 * cursor, focus and closing. Some tests call the window's handlers directly; others send events
 * through the headless backend, where the loop must settle before the result is read. Filling has
 * two independent switches, the maximise glyph and the title bar, so the bounds depend on how both
 * were used before.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using MainWindowTest = GameTest;

TEST_F(MainWindowTest, StartsCentredAtItsMinimumSize) {
  EXPECT_EQ(menu.bounds(), (ui::Rect{230, 162, 564, 443}));
  EXPECT_EQ(menu.PasekTytulu->bounds(), (ui::Rect{0, 0, 564, 24}));
  // The title bar takes the top 24 pixels and a one-pixel edge stays free on the other sides: 1 +
  // 562 + 1 = 564 and 24 + 418 + 1 = 443.
  EXPECT_EQ(menu.tlo->bounds(), (ui::Rect{1, 24, 562, 418}));
  EXPECT_EQ(menu.max->bounds(), (ui::Rect{540, 7, 12, 11}));
}

TEST_F(MainWindowTest, NeverGetsSmallerThanItsMinimumSize) {
  menu.setWidth(100);
  menu.setBounds(0, 0, 200, 100);
  EXPECT_EQ(menu.bounds().size(), (ui::Size{564, 443}));
}

TEST_F(MainWindowTest, TheTwoFillTogglesAreIndependent) {
  const ui::Rect workArea = h.backend->workArea();
  menu.maxClick();
  EXPECT_EQ(menu.bounds(), workArea);
  menu.PasekTytuluDblClick();  // its own flag was clear: fills again, no visible change
  EXPECT_EQ(menu.bounds(), workArea);
  menu.PasekTytuluDblClick();  // its second use restores
  EXPECT_EQ(menu.bounds(), (ui::Rect{230, 162, 564, 443}));
  menu.maxClick();  // the glyph's flag is still set: restores (no visible change)
  EXPECT_EQ(menu.bounds(), (ui::Rect{230, 162, 564, 443}));
  // Both flags are clear by now, so the glyph fills the window again.
  menu.maxClick();
  EXPECT_EQ(menu.bounds(), workArea);
}

TEST_F(MainWindowTest, AResizeCentresTheLoadingCaptionOnTheSizeBeforeIt) {
  auto& caption = *menu.LoadIMG;
  // Each half is rounded down by itself, so a height of 443 gives 221 before half the caption is
  // taken off. The parameter h hides the fixture's h in here.
  const auto centredOn = [&](int w, int h) {
    return ui::Point{w / 2 - caption.width() / 2, h / 2 - caption.height() / 2};
  };
  menu.maxClick();
  EXPECT_EQ((ui::Point{caption.left(), caption.top()}), centredOn(564, 443));
  // Taken before the second click, which shrinks the window.
  const ui::Rect filled = menu.bounds();
  menu.maxClick();
  EXPECT_EQ((ui::Point{caption.left(), caption.top()}), centredOn(filled.width, filled.height));
}

TEST_F(MainWindowTest, RestoreCentresByTheScreenSize) {
  h.backend->setScreen({1280, 1024}, {0, 0, 1280, 1000});
  menu.maxClick();
  menu.maxClick();
  // The centre comes from the full screen height of 1024, giving a top of 512 - 222 = 290; the
  // work area's 1000 would give 278.
  EXPECT_EQ(menu.bounds(), (ui::Rect{640 - 282, 512 - 222, 564, 443}));
}

TEST_F(MainWindowTest, TheGlyphsAndTheTitleBarWorkWithTheMouse) {
  const ui::Rect workArea = h.backend->workArea();
  // The point lies inside the glyph, which covers 12 by 11 pixels from 540, 7.
  h.click(menu, 545, 12);  // max
  h.settle();
  EXPECT_EQ(menu.bounds(), workArea);
  h.press(menu, 300, 10, 1);
  h.release(menu, 300, 10);
  h.press(menu, 300, 10, 2);  // a double click on the title bar
  h.release(menu, 300, 10);
  h.settle();
  EXPECT_EQ(menu.bounds(), workArea) << "the title bar's own toggle fills first";
}

TEST_F(MainWindowTest, DraggingTheTitleLabelMovesTheWindowAsTheTitleBarDoes) {
  auto& window = h.backend->window(menu.windowId());
  for (ui::Point at : {ui::Point{200, 10}, ui::Point{20, 12}}) {
    // Cleared for each point, so the second press has to set the flag itself.
    window.captionDrag = false;
    h.press(menu, at.x, at.y);
    h.settle();
    EXPECT_TRUE(window.captionDrag) << at.x;
    EXPECT_EQ(menu.captured(), nullptr) << "the window system takes the mouse";
  }
}

TEST_F(MainWindowTest, KeepsTheScreenSaverAwayOnlyWhileAGameWindowHasTheFocus) {
  auto focus = [&](ui::Form& f, backend::EventType t) {
    h.post(f, t, 0, 0);
    h.settle();
  };
  EXPECT_TRUE(h.backend->screenSaverEnabled()) << "in the background";
  focus(menu, backend::EventType::FocusGained);
  EXPECT_FALSE(h.backend->screenSaverEnabled()) << "in front";
  // Focus passes from the main window to another window of the game: still in front.
  auto& dialog = h.app.createForm<ui::Form>("dialog");
  // The saver is checked only after both events, so the moment between losing and gaining the
  // focus is left open.
  focus(menu, backend::EventType::FocusLost);
  focus(dialog, backend::EventType::FocusGained);
  EXPECT_FALSE(h.backend->screenSaverEnabled());
  focus(dialog, backend::EventType::FocusLost);
  EXPECT_TRUE(h.backend->screenSaverEnabled()) << "minimised or behind another program";
}

TEST_F(MainWindowTest, ShowsItsOwnCursor) {
  EXPECT_EQ(h.app.screen().cursor(), 5);
  EXPECT_EQ(h.backend->cursor().size(), (ui::Size{32, 32}));
  EXPECT_EQ(h.backend->cursorHotSpot(), (ui::Point{1, 1}));
  // Every screen installs it again; nothing is loaded or set anew.
  const int changes = h.backend->cursorChanges();
  toolkit::installGameCursor(h.app.screen());
  EXPECT_EQ(h.backend->cursorChanges(), changes);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram) {
  h.post(menu, backend::EventType::CloseRequest, 0, 0);
  h.settle();
  EXPECT_TRUE(h.app.terminated());
}

}  // namespace
