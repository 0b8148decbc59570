/*
 * Checks a popup-style form against the standard form that owns it: stacking, focus, mouse
 * presses, hiding and a modal loop. The fixture shows the owner first and the popup second, and
 * the handlers of both write into one log, so a test can tell which window got a press and when
 * the list closed.
 */
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/image.h"

namespace {

using backend::EventType;

// A drop-down list's window: borderless, owned by the form of the control that opens it.
struct PopupTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& main = h.app.createForm<ui::Form>("main", ui::FormStyle::Standard);
  ui::Form& popup = h.app.createForm<ui::Form>("list", ui::FormStyle::Popup);
  std::vector<std::string> log;

  void SetUp() override {
    main.setBounds(100, 100, 300, 200);
    popup.setBounds(110, 130, 100, 80);
    popup.setOwner(&main);
    main.onMouseDown = [this](ui::MouseButton, int, int) { log.push_back("main.down"); };
    popup.onMouseDown = [this](ui::MouseButton, int, int) { log.push_back("list.down"); };
    popup.onClose = [this] { log.push_back("list.closed"); };
    main.show();
    popup.show();
  }
};

TEST_F(PopupTest, IsABorderlessWindowAboveItsOwnerThatLeavesTheFocusThere) {
  const auto& w = h.backend->window(popup.windowId());
  EXPECT_EQ(w.style, backend::WindowStyle::Popup);
  EXPECT_EQ(w.owner, main.windowId());
  EXPECT_EQ(h.backend->stacking().back(), popup.windowId());
  EXPECT_EQ(popup.focused(), nullptr);
}

TEST_F(PopupTest, APressInsideReachesItAndAPressOutsideOnlyClosesIt) {
  h.press(popup, 5, 5);
  h.release(popup, 5, 5);
  // Lands at screen 350, 250, outside the list's 110..210 by 130..210 but inside main. The missing
  // "main.down" in the log shows that the press is used up by closing the list.
  h.press(main, 250, 150);
  h.release(main, 250, 150);
  h.settle();
  EXPECT_FALSE(popup.visible());
  EXPECT_EQ(log, (std::vector<std::string>{"list.down", "list.closed"}));
}

TEST_F(PopupTest, GoesWithItsOwner) {
  main.hide();
  EXPECT_FALSE(popup.visible());
}

TEST_F(PopupTest, TakesInputWhileItsOwnerIsTheModalWindow) {
  ui::Form& back = h.app.createForm<ui::Form>("back");
  back.setBounds(0, 0, 50, 50);
  back.show();
  main.hide();
  log.clear();
  // showModal blocks, so the steps hang on the idle hook. The first idle arms the second step
  // before it shows the list and presses it; the second closes main, which ends the modal loop.
  h.backend->onIdle = [this] {
    h.backend->onIdle = [this] {
      h.backend->onIdle = nullptr;
      main.close();
    };
    popup.show();
    h.press(popup, 5, 5);
  };
  h.app.showModal(main);
  EXPECT_EQ(log, (std::vector<std::string>{"list.down", "list.closed"}));
}

}  // namespace
