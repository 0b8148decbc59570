// What the game's three small skinned windows share: their own title bar
// drags them, they keep one size, centred, and the authors and exit windows
// keep the game cursor in force.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/scores/usunwynik.h"
#include "game/shell/autorzy.h"
#include "game/shell/wyjscie.h"
#include "game_fixture.h"

namespace {

using backend::EventType;

// One window under test. The expected bounds are the centred position with halves rounded down:
// for Authors x is (1024 - 290) / 2 = 367 and y is (768 - 465) / 2 = 151.5, so 151.
struct DialogCase {
  const char* name;
  std::function<toolkit::DialogForm&(ui::Application&, shell::TfMenu&)> create;
  ui::Rect bounds;  // on the headless 1024 x 768 screen
  bool keepsCursor;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

struct DialogTest : GameTest, ::testing::WithParamInterface<DialogCase> {
  // Created after the base class has built h and menu but before SetUp runs, so the window exists
  // before the main window is shown.
  toolkit::DialogForm& dialog = GetParam().create(h.app, menu);

  // Presses at the control's middle and sends no release, so a drag that starts is not ended by
  // the test.
  void pressOn(const ui::Control& c) {
    const ui::Point o = c.formOrigin();
    h.post(dialog, EventType::MouseDown, o.x + c.width() / 2, o.y + c.height() / 2);
    h.settle();
  }
};

TEST_P(DialogTest, TheTitlePictureAndTheTitleLabelBothDragTheWindow) {
  dialog.show();
  auto& window = h.backend->window(dialog.windowId());
  for (const ui::Control* c : {static_cast<ui::Control*>(dialog.pasek_tytulu),
                               static_cast<ui::Control*>(dialog.NazwaProgramu)}) {
    // Cleared for each control, or the second would pass on the flag left by the first.
    window.captionDrag = false;
    pressOn(*c);
    EXPECT_TRUE(window.captionDrag) << c->name();
    EXPECT_EQ(dialog.captured(), nullptr) << "the window system takes the mouse";
  }
}

TEST_P(DialogTest, StartsCentredAtItsSizeWithItsFrameAlongTheEdges) {
  EXPECT_EQ(dialog.bounds(), GetParam().bounds);
  EXPECT_FALSE(dialog.visible());
  const ui::Rect r = dialog.clientRect();
  EXPECT_EQ(dialog.pasek_tytulu->bounds(), (ui::Rect{0, 0, r.width, 24}));
  // The side lines start under the 24-pixel title bar and stop where Shape2 begins, one pixel
  // short of the client height: 24 + (height - 25) = height - 1.
  EXPECT_EQ(dialog.Shape1->bounds(), (ui::Rect{0, 24, 1, r.height - 25}));
  EXPECT_EQ(dialog.Shape2->bounds(), (ui::Rect{0, r.height - 1, r.width, 1}));
  EXPECT_EQ(dialog.Shape3->bounds(), (ui::Rect{r.width - 1, 24, 1, r.height - 25}));
  EXPECT_EQ(dialog.transparentColor(), gfx::colors::fuchsia);
}

TEST_P(DialogTest, KeepsTheGameCursorInForce) {
  const int changes = h.backend->cursorChanges();
  h.app.runFor(1000);
  EXPECT_EQ(h.backend->cursorChanges(), changes) << "without setting it again";
  const bool keeps = GetParam().keepsCursor;
  if (keeps) {
    EXPECT_TRUE(dialog.Timer2->dormant()) << "the keeper sleeps while the game's cursor holds";
  }

  h.app.screen().setCursor(0);  // something else took the screen's cursor away
  if (keeps) {
    EXPECT_FALSE(dialog.Timer2->dormant());
  }
  // 20 ms are enough for the woken keeper to put cursor 5 back; the Reset window has no keeper, so
  // there the 0 stays.
  h.app.runFor(20);
  EXPECT_EQ(h.app.screen().cursor(), keeps ? 5 : 0);
  // Timer2 is null in the window without a keeper, so the other uses of it stand behind the keeps
  // check.
  EXPECT_EQ(dialog.Timer2 != nullptr, keeps);
  if (keeps) {
    // Asleep again but still enabled, so it can wake the next time the cursor is taken away.
    EXPECT_TRUE(dialog.Timer2->dormant() && dialog.Timer2->enabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogTest,
    ::testing::Values(
        DialogCase{"Authors",
                   [](ui::Application& app, shell::TfMenu& m) -> toolkit::DialogForm& {
                     return app.createForm<shell::TfAutorzy>(m);
                   },
                   {367, 151, 290, 465}, true},
        DialogCase{"Exit",
                   [](ui::Application& app, shell::TfMenu& m) -> toolkit::DialogForm& {
                     return app.createForm<shell::TWyjsciok>(m);
                   },
                   {336, 299, 352, 169}, true},
        DialogCase{"Reset",
                   [](ui::Application& app, shell::TfMenu& m) -> toolkit::DialogForm& {
                     return app.createForm<scores::TDelWynik>(m);
                   },
                   {345, 308, 334, 151}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
