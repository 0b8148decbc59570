#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/image.h"

namespace {

using backend::EventType;

// What lies under a pointer that does not move changes; the control now under
// it hears of it through one mouse move, as on the desktop.
struct StillPointerTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& main = h.app.createForm<ui::Form>("main");
  ui::Form& dialog = h.app.createForm<ui::Form>("dialog");
  ui::Image& back = main.add<ui::Image>("back");
  ui::Image& idle = main.add<ui::Image>("idle");
  ui::Image& hot = main.add<ui::Image>("hot");
  std::vector<std::string> log;

  void SetUp() override {
    main.setBounds(100, 100, 400, 300);
    back.setBounds(0, 0, 400, 300);
    // Two looks of one button, as the game's skin has them.
    idle.setBounds(10, 10, 100, 40);
    hot.setBounds(10, 10, 100, 40);
    hot.hide();
    dialog.setBounds(150, 100, 200, 150);  // covers the button at screen 110..210, 110..150
    for (ui::Image* c : {&back, &idle, &hot}) {
      std::string n = c->name();
      c->onMouseMove = [this, n](int x, int y) {
        log.push_back(n + ".move " + std::to_string(x) + "," + std::to_string(y));
      };
    }
    main.show();
  }
  void moves(ui::Form& f, int x, int y) {
    h.move(f, x, y);
    h.settle();
  }
};

TEST_F(StillPointerTest, AControlShownUnderThePointerGetsOneMove) {
  moves(main, 60, 20);
  hot.show();  // e.g. by a timer
  h.settle();
  h.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"idle.move 50,10", "hot.move 50,10"}));
}

TEST_F(StillPointerTest, HidingTheControlUnderThePointerMovesToWhatLiesBeneath) {
  moves(main, 60, 20);
  idle.hide();
  h.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"idle.move 50,10", "back.move 60,20"}));
}

TEST_F(StillPointerTest, AWindowClosingOverThePointerSendsAMoveToTheWindowBeneath) {
  moves(main, 60, 20);  // screen 160, 120: inside the dialog's rectangle
  dialog.show();
  h.settle();
  moves(dialog, 10, 20);
  log.clear();
  dialog.hide();
  h.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"idle.move 50,10"}));
}

TEST_F(StillPointerTest, AModalWindowClosedWithEscapeLeavesTheButtonUnderThePointerReady) {
  // The button shows its hot look on a move and opens the dialog on a press.
  idle.onMouseMove = [this](int, int) { idle.hide(), hot.show(); };
  hot.onMouseDown = [this](ui::MouseButton, int, int) { hot.hide(), idle.show(); };
  hot.onClick = [this] { h.app.showModal(dialog); };
  dialog.onKeyDown = [this](int& k, ui::ShiftState) {
    if (k == ui::key::Escape) dialog.close();
  };
  h.backend->onIdle = [this] {
    h.backend->onIdle = nullptr;
    h.key(dialog, EventType::KeyDown, ui::key::Escape);
  };
  moves(main, 60, 20);
  ASSERT_TRUE(hot.visible());
  h.click(main, 60, 20);
  h.settle();
  EXPECT_FALSE(dialog.visible());
  EXPECT_TRUE(hot.visible()) << "the still pointer is over the button again";
  EXPECT_EQ(main.hovered(), &hot);
}

TEST_F(StillPointerTest, AfterTheWindowFillsTheScreenTheMoveGoesWhereThePointerNowIs) {
  // A click on the button moves the window; the pointer stays where it was on the screen.
  idle.onClick = [this] { main.setBounds(0, 0, 400, 300); };
  moves(main, 60, 20);
  log.clear();
  h.click(main, 60, 20);  // screen 160, 120: now over the background at 160, 120
  h.settle();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "back.move 160,120");
}

TEST_F(StillPointerTest, ThePointerOutsideEveryWindowMovesNothing) {
  moves(main, 60, 20);
  h.post(main, EventType::MouseLeave, 0, 0);
  h.settle();
  log.clear();
  idle.hide();
  h.settle();
  EXPECT_EQ(log, std::vector<std::string>{});
}

}  // namespace
