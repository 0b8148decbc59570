/*
 * Checks which control receives a mouse event, by stacking, visibility, enabled state and capture.
 * Each test builds controls through control(), whose handlers write name and event to one log,
 * then compares the whole log, so order matters and an extra event fails the test as much as a
 * missing one. Positions are sent relative to the form and logged relative to the receiving
 * control.
 */
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace {

using backend::EventType;

struct MouseTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  std::vector<std::string> log;

  void SetUp() override {
    form.setBounds(0, 0, 300, 200);
    form.show();
  }
  template <class T>
  T& control(const char* name, ui::Rect r, ui::Control* parent = nullptr) {
    T& c = (parent ? *parent : static_cast<ui::Control&>(form)).add<T>(name);
    c.setBounds(r);
    // The handlers keep their own copy of the name, since they outlive this call.
    std::string n = name;
    c.onMouseMove = [this, n](int x, int y) { log.push_back(n + ".move " + std::to_string(x) + "," + std::to_string(y)); };
    c.onMouseDown = [this, n](ui::MouseButton, int, int) { log.push_back(n + ".down"); };
    c.onMouseUp = [this, n](ui::MouseButton, int, int) { log.push_back(n + ".up"); };
    c.onClick = [this, n] { log.push_back(n + ".click"); };
    c.onDblClick = [this, n] { log.push_back(n + ".dblclick"); };
    return c;
  }
};

TEST_F(MouseTest, TheTopmostVisibleEnabledControlReceivesTheEvent) {
  control<ui::Image>("under", {0, 0, 100, 100});
  auto& over = control<ui::Image>("over", {0, 0, 50, 50});
  h.move(form, 10, 10);
  h.settle();
  over.hide();
  // Each move goes to a new x, so every log entry can be traced to its step.
  h.move(form, 11, 10);
  h.settle();
  over.show();
  over.setEnabled(false);
  h.move(form, 12, 10);
  h.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"over.move 10,10", "under.move 11,10", "under.move 12,10"}));
}

TEST_F(MouseTest, AWindowedChildLiesAboveGraphicControlsCreatedAfterIt) {
  auto& panel = control<ui::Panel>("panel", {0, 0, 100, 100});
  control<ui::Image>("picture", {0, 0, 100, 100});
  control<ui::Image>("inner", {10, 10, 20, 20}, &panel);
  h.move(form, 15, 15);
  h.move(form, 50, 50);
  h.settle();
  // Form point 15,15 lies in inner, whose corner is at 10,10, and so becomes 5,5. Point 50,50 is
  // outside inner and goes to the panel, although the picture was created later.
  EXPECT_EQ(log, (std::vector<std::string>{"inner.move 5,5", "panel.move 50,50"}));
}

TEST_F(MouseTest, AReleaseReachesTheCapturedControlEvenWhenHidden) {
  control<ui::Image>("back", {0, 0, 300, 200});
  auto& button = control<ui::Image>("button", {0, 0, 50, 50});
  // The control pressed hides itself at once, as a skinned button does.
  button.onMouseDown = [&](ui::MouseButton, int, int) {
    log.push_back("button.down");
    button.hide();
  };
  h.press(form, 10, 10);
  h.move(form, 200, 150);
  h.release(form, 200, 150);
  h.settle();
  // The hidden button keeps the capture until the release, then the control under the pointer gets
  // a move. There is no click, as the release fell outside the button.
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.move 200,150", "button.up", "back.move 200,150"}));
}

TEST_F(MouseTest, AfterTheReleaseTheControlUnderThePointerGetsOneMove) {
  control<ui::Image>("a", {0, 0, 50, 50});
  control<ui::Image>("b", {60, 0, 50, 50});
  h.press(form, 10, 10);
  h.release(form, 70, 10);
  h.settle();
  // Form x 70 is 10 within b, which starts at 60.
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "b.move 10,10"}));
}

TEST_F(MouseTest, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
  control<ui::Image>("a", {0, 0, 50, 50});
  h.click(form, 10, 10);
  // The 2 marks the second press of a double click, which logs dblclick ahead of its own down.
  h.press(form, 10, 10, 2);
  h.release(form, 10, 10);
  h.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "a.click", "a.move 10,10", "a.dblclick", "a.down", "a.up",
                                           "a.click", "a.move 10,10"}));
}

}  // namespace
