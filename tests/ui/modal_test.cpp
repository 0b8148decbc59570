/*
 * Checks that a modal dialog shuts out input to other windows, can be nested, and gives control
 * back when it closes or the program ends. showModal() returns only when its loop ends, so a test
 * cannot act on the next line; script() instead hands steps to the backend's idle hook, which runs
 * them inside that loop. The script therefore has to be installed before showModal() is called.
 * The main window's handlers write to one shared log, so an empty log means no input got through.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "headless_app.h"
#include "platform/ui/image.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timer.h"

namespace {

using backend::EventType;

// A main window with a button-like picture and a title bar, and a dialog over it.
struct ModalTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& main = h.app.createForm<ui::Form>("main");
  ui::Form& dialog = h.app.createForm<ui::Form>("dialog");
  ui::Image& button = main.add<ui::Image>("button");
  ui::Image& titleBar = main.add<ui::Image>("titleBar");
  std::vector<std::string> log;

  void SetUp() override {
    main.setBounds(0, 0, 400, 300);
    titleBar.setBounds(0, 0, 400, 20);
    button.setBounds(10, 200, 100, 40);  // left uncovered by the dialog
    dialog.setBounds(150, 50, 200, 150);
    button.onMouseMove = [this](int, int) { log.push_back("button.move"); };
    button.onMouseDown = [this](ui::MouseButton, int, int) { log.push_back("button.down"); };
    button.onClick = [this] { log.push_back("button.click"); };
    titleBar.onMouseDown = [this](ui::MouseButton, int, int) { main.beginCaptionDrag(); };
    main.onKeyPress = [this](char& k) { log.push_back(std::string("main.key ") + k); };
    main.onKeyDown = [this](int&, ui::ShiftState) { log.push_back("main.keydown"); };
    main.onClose = [this] { log.push_back("main.close"); };
    // Only the main window is shown here; the dialog stays hidden until showModal() shows it.
    main.show();
  }
  // Runs each step when the loop next waits with nothing queued, so the
  // events a step posts are handled before the next step runs.
  void script(std::vector<std::function<void()>> steps) {
    // The queue is shared with the idle hook because it must outlive this call, and std::function
    // needs a callable that can be copied.
    auto queue = std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end());
    h.backend->onIdle = [this, queue] {
      if (queue->empty()) return;
      // The step leaves the queue before it runs, so if it starts a loop of its own, the idle hook
      // there goes on with the following step instead of repeating this one.
      auto next = std::move(queue->front());
      queue->pop_front();
      next();
    };
  }
  // Runs `inside` once the dialog's modal loop waits, then closes the dialog.
  void whileModal(std::function<void()> inside) {
    // Closing is a step of its own, so everything `inside` posted has been handled while the
    // dialog was still modal.
    script({std::move(inside), [this] { dialog.close(); }});
    h.app.showModal(dialog);
  }
  void key(ui::Form& f, EventType t, int vk) { h.key(f, t, vk); }
};

TEST_F(ModalTest, NoOtherWindowTakesHoverPressKeyCloseOrTitleBarDrag) {
  whileModal([this] {
    h.move(main, 20, 210);
    h.click(main, 20, 210);
    h.press(main, 100, 5);  // the title bar
    h.release(main, 100, 5);
    h.type(main, "a");
    key(main, EventType::KeyDown, ui::key::Escape);
    h.post(main, EventType::CloseRequest, 0, 0);
  });
  // Hover, press, key and close would each have left an entry; the drag leaves none, so the
  // window's captionDrag flag is checked apart.
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_FALSE(h.backend->window(main.windowId()).captionDrag);
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(h.app.terminated());
}

TEST_F(ModalTest, TheModalWindowTakesItsInputAndTheOwnerTakesItAgainAfterwards) {
  int dialogKeys = 0;
  dialog.onKeyDown = [&](int&, ui::ShiftState) { ++dialogKeys; };
  whileModal([this] { key(dialog, EventType::KeyDown, ui::key::Enter); });
  EXPECT_EQ(dialogKeys, 1);
  h.click(main, 20, 210);
  h.settle();
  // The click also logs a press and possibly moves, so the test looks for the one entry instead of
  // comparing the whole log.
  EXPECT_NE(std::find(log.begin(), log.end(), "button.click"), log.end());
}

TEST_F(ModalTest, TheModalWindowIsOwnedByTheActiveWindowAndComesBackOnTopWhenItIsClicked) {
  // The focus event makes the main window the active one, which showModal() then takes as the
  // dialog's owner.
  h.post(main, EventType::FocusGained, 0, 0);
  h.settle();
  std::vector<backend::WindowId> topAfterClick;
  script({
      // The window system raised the main window; a press on it brings the dialog back.
      [this] {
        main.window().raise();
        h.press(main, 20, 210);
      },
      [this, &topAfterClick] { topAfterClick = h.backend->stacking(); },
      [this] { dialog.close(); },
  });
  h.app.showModal(dialog);
  EXPECT_EQ(h.backend->window(dialog.windowId()).owner, main.windowId());
  ASSERT_FALSE(topAfterClick.empty());
  // stacking() lists windows from bottom to top, so the last one is in front.
  EXPECT_EQ(topAfterClick.back(), dialog.windowId());
}

TEST_F(ModalTest, TimersEverywhereKeepTickingWhileAModalWindowRuns) {
  int mainTicks = 0, dialogTicks = 0;
  auto& t1 = main.addTimer("t1", 10, true);
  t1.onTimer = [&] { ++mainTicks; };
  auto& t2 = dialog.addTimer("t2", 10, true);
  t2.onTimer = [&] {
    // The tenth tick ends the loop from within the timer handler, so no script is needed here.
    if (++dialogTicks == 10) dialog.close();
  };
  h.app.showModal(dialog);
  EXPECT_EQ(dialogTicks, 10);
  // The main timer's tenth tick may fall after the dialog's tenth has closed the loop, so nine are
  // enough.
  EXPECT_GE(mainTicks, 9);
}

TEST_F(ModalTest, ANestedModalWindowBlocksTheFirstOne) {
  ui::Form& second = h.app.createForm<ui::Form>("second");
  second.setBounds(0, 0, 50, 50);
  int dialogKeys = 0;
  dialog.onKeyDown = [&](int&, ui::ShiftState) { ++dialogKeys; };
  // The second modal loop starts inside the handling of this press, so the later steps run in that
  // inner loop until second.close() ends it. The Enter sent to the dialog meanwhile must not be
  // counted.
  dialog.onMouseDown = [&](ui::MouseButton, int, int) { h.app.showModal(second); };
  script({
      [&] { h.press(dialog, 5, 5); },
      [&] { key(dialog, EventType::KeyDown, ui::key::Enter); },
      [&] { second.close(); },
      [&] { dialog.close(); },
  });
  h.app.showModal(dialog);
  EXPECT_EQ(dialogKeys, 0);
  EXPECT_EQ(h.backend->window(second.windowId()).owner, dialog.windowId());
}

TEST_F(ModalTest, APressStartedBeforeTheModalWindowOpensEndsThere) {
  // The handler does not return while the dialog is open, so the first step looks at the main
  // window in the middle of its own press. Capture and hover must be gone by then, although the
  // button has not been released.
  button.onMouseDown = [this](ui::MouseButton, int, int) { h.app.showModal(dialog); };
  script({
      [this] {
        EXPECT_EQ(main.captured(), nullptr);
        EXPECT_EQ(main.hovered(), nullptr);
      },
      [this] { dialog.close(); },
  });
  h.move(main, 20, 210);
  h.press(main, 20, 210);
  h.settle();
}

// SIGTERM or SIGINT reaches the loop as the window system's Quit: it ends
// the modal loops under way at once, innermost first, as it ends run().
TEST_F(ModalTest, AQuitRequestEndsEveryNestedModalLoopAndRun) {
  ui::Form& inner = h.app.createForm<ui::Form>("inner");
  inner.setBounds(200, 80, 100, 60);
  std::vector<std::string> ended;
  // This handler is still running when the quit arrives. "inner" is logged once the inner loop has
  // ended and before the outer showModal() returns, which fixes the order of the two entries.
  dialog.onKeyDown = [&](int&, ui::ShiftState) {
    h.app.showModal(inner);
    ended.push_back("inner");
  };
  script({[this] { key(dialog, EventType::KeyDown, ui::key::Enter); },
          [this] {
            backend::Event quit;
            quit.type = EventType::Quit;
            h.backend->post(quit);
          },
          [&] { ended.push_back("a step after the quit"); }});
  // None tells the caller that the dialog ended without an answer. The last scripted step never
  // runs, since neither loop waits again after the quit.
  EXPECT_EQ(h.app.showModal(dialog), ui::ModalResult::None);
  ended.push_back("dialog");
  EXPECT_EQ(ended, (std::vector<std::string>{"inner", "dialog"}));
  EXPECT_TRUE(h.app.terminated());
  EXPECT_EQ(h.app.modalForm(), nullptr);
  h.app.run();  // returns at once
}

TEST_F(ModalTest, OnceTheProgramIsEndingNoFormIsShownModally) {
  h.app.terminate();
  EXPECT_EQ(h.app.showModal(dialog), ui::ModalResult::None);
  EXPECT_FALSE(dialog.visible());
  EXPECT_FALSE(h.backend->window(dialog.windowId()).visible);
  // Even with no answer prepared, the message box returns Ok at once instead of waiting.
  h.backend->messageBoxAnswer.reset();
  EXPECT_EQ(ui::MessageBox::show(h.app, "Brak pliku"), ui::ModalResult::Ok);
  // Only the main window was ever shown, so neither the dialog nor the message box may appear in
  // the stacking order.
  EXPECT_EQ(h.backend->stacking(), std::vector<backend::WindowId>{main.windowId()});
}

}  // namespace
