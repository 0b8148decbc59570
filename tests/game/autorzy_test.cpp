/*
 * Drives the credits window with posted mouse and key events and checks its layout, how it closes
 * and how it resizes. A key closes it as soon as its release is handled, while the OK button only
 * shows its pressed look and leaves the closing to a later timer tick. Pointer movement over the
 * background in between takes that look away, and the close with it. Posted input takes effect
 * once the application settles or runs, so the helpers settle before the tests look.
 */
#include <gtest/gtest.h>

#include "game/shell/autorzy.h"
#include "game_fixture.h"

namespace {

using backend::EventType;

// The credits window next to the main window, as the program entry makes them.
struct AuthorsTest : GameTest {
  shell::TfAutorzy& authors = h.app.createForm<shell::TfAutorzy>(menu);

  void SetUp() override {
    GameTest::SetUp();
    menu.fAutorzy = &authors;
  }
  void move(const ui::Control& c) { at(EventType::MouseMove, c); }
  // A point of the background that no credit line or picture covers.
  void moveOverBackground() {
    // The last credit line starts at 401 and is 17 high, so it ends at 418, and y = 423 lies below
    // it.
    h.move(authors, 20, 423);
    h.settle();
  }
  // The event goes to the window at the control's centre, not to the control itself, so the
  // window's own hit testing decides what receives it.
  void at(EventType type, const ui::Control& c) {
    const ui::Point p = centre(c);
    h.post(authors, type, p.x, p.y);
    h.settle();
  }
};

TEST_F(AuthorsTest, StartsCentredAtItsMinimumWidthWithTheCreditsUnderTheirHeadings) {
  // Centred on a screen of 1024 by 768: (1024 - 290) / 2 = 367, and (768 - 465) / 2 = 151.5, cut
  // to 151.
  EXPECT_EQ(authors.bounds(), (ui::Rect{367, 151, 290, 465}));
  EXPECT_FALSE(authors.visible());

  struct Line {
    int top;
    const char* heading;  // null for a name
  };
  const Line lines[] = {{77, "Programowanie"}, {99, nullptr},  {126, "Grafika"}, {147, nullptr},
                        {173, "Słowa"},        {198, nullptr}, {217, nullptr},   {236, nullptr},
                        {263, "Muzyka"},       {285, nullptr}, {308, nullptr},   {335, "Testy"},
                        {360, nullptr},        {381, nullptr}, {401, nullptr}};
  // The loop indexes both lists with one counter, so a differing length has to end the test here.
  ASSERT_EQ(std::size(lines), authors.Labels.size());
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    const ui::Label& l = *authors.Labels[i];
    SCOPED_TRACE(l.name());
    EXPECT_EQ(l.name(), "Label" + std::to_string(i + 1));
    EXPECT_EQ(l.top(), lines[i].top);
    EXPECT_EQ(l.left(), 0);
    EXPECT_EQ(l.font().name, "Arial");
    if (lines[i].heading) {
      // Captions are held in code page 1250 while this source is UTF-8, so a heading such as
      // "Słowa" matches only after conversion.
      EXPECT_EQ(l.caption(), sys::cp1250::fromUtf8(lines[i].heading));
      EXPECT_TRUE(l.font().bold);
      EXPECT_EQ(l.font().height, -16);
      EXPECT_EQ(l.height(), 19);
    } else {
      EXPECT_FALSE(l.caption().empty());
      EXPECT_FALSE(l.font().bold);
      EXPECT_EQ(l.font().height, -15);
      EXPECT_EQ(l.height(), 17);
    }
  }
}

TEST_F(AuthorsTest, EscapeAndEnterCloseTheCreditsOtherKeysDoNot) {
  const struct {
    int key;
    bool closes;
  } cases[] = {{27, true}, {13, true}, {32, false}, {8, false}, {65, false}, {112, false}};
  for (const auto& c : cases) {
    // Shown again for each key, because the case before may have closed it.
    authors.show();
    h.key(authors, EventType::KeyUp, c.key);
    h.settle();
    EXPECT_EQ(authors.visible(), !c.closes) << c.key;
  }
}

TEST_F(AuthorsTest, TheMenuShowsTheCreditsModallyUntilAKeyCloses) {
  int idleWhileShown = 0;
  // The modal loop runs inside the Timer1Timer call below, so this hook is the test's way to act
  // while the window is open.
  h.backend->onIdle = [&] {
    // Let the window sit for a while, then press Escape once.
    if (!authors.visible()) return;
    if (++idleWhileShown == 20) h.key(authors, EventType::KeyUp, 27);
    if (idleWhileShown > 1000) authors.hide();  // the key did not close it: end the modal loop
  };
  // Showing the pressed look and calling the tick's handler directly takes the place of a click on
  // the menu's button.
  menu.autorzy->pressed().show();
  menu.Timer1Timer();
  // The hook refers to a local counter, so it must not outlive this test.
  h.backend->onIdle = nullptr;
  EXPECT_GE(idleWhileShown, 20);
  EXPECT_LE(idleWhileShown, 1000);
  EXPECT_FALSE(authors.visible());
  EXPECT_FALSE(h.app.terminated());
}

TEST_F(AuthorsTest, OkClosesTheCreditsOnTheTickAfterItsRelease) {
  menu.media().EffectsOn = true;
  authors.show();
  move(authors.ok->idle());
  EXPECT_TRUE(authors.ok->hovered().visible());
  EXPECT_FALSE(authors.ok->idle().visible());
  EXPECT_EQ(menu.media().Efekty.fileName(), toolkit::kHoverSound);

  at(EventType::MouseDown, authors.ok->hovered());
  EXPECT_TRUE(authors.ok->pressed().visible());
  at(EventType::MouseUp, authors.ok->hovered());
  EXPECT_EQ(menu.media().Efekty.fileName(), toolkit::kClickSound);

  // The two runs of 40 and 20 ms put the tick between them: still open at 40, closed by 60.
  h.app.runFor(40);
  EXPECT_TRUE(authors.visible()) << "the action waits for the tick";
  h.app.runFor(20);
  EXPECT_FALSE(authors.visible());
  EXPECT_TRUE(authors.ok->idle().visible());
  EXPECT_FALSE(authors.ok->pressed().visible());
  EXPECT_FALSE(authors.Timer1.enabled());
}

TEST_F(AuthorsTest, ABackgroundMoveRestoresOkAndCancelsAPendingClose) {
  authors.show();
  move(authors.ok->idle());
  moveOverBackground();
  EXPECT_TRUE(authors.ok->idle().visible());
  EXPECT_FALSE(authors.ok->hovered().visible());

  move(authors.ok->idle());
  at(EventType::MouseDown, authors.ok->hovered());
  at(EventType::MouseUp, authors.ok->hovered());
  moveOverBackground();
  EXPECT_FALSE(authors.ok->pressed().visible());
  // Longer than the 60 ms within which a pending close is carried out above, so staying open means
  // it was cancelled.
  h.app.runFor(100);
  EXPECT_TRUE(authors.visible());
}

TEST_F(AuthorsTest, CreditLinesTakeTheWidthTheWindowHadBeforeEachResize) {
  authors.setBounds(authors.left(), authors.top(), 400, 500);
  // The lines lag one resize behind: at a window width of 400 they get 290 - 8 = 282, and at 320
  // they get 400 - 8 = 392.
  for (const ui::Label* l : authors.Labels) EXPECT_EQ(l->bounds().width, 290 - 8) << l->name();
  authors.setBounds(authors.left(), authors.top(), 320, 470);
  for (const ui::Label* l : authors.Labels) {
    EXPECT_EQ(l->width(), 400 - 8) << l->name();
    EXPECT_EQ(l->left(), 0) << l->name();
  }
}

TEST_F(AuthorsTest, NeverGetsSmallerThanItsMinimumSize) {
  authors.setBounds(0, 0, 100, 100);
  EXPECT_EQ(authors.bounds().size(), (ui::Size{290, 433}));
}

}  // namespace
