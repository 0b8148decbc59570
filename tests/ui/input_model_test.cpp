/*
 * Checks how forms pass keys, mouse and focus to their controls, and how modal forms end. The
 * tests place probe controls that write each hook call into one shared log, queue events on the
 * headless backend, let the loop handle them, and compare the log or the form's state. Handlers
 * bound by a test write to the same log, so it also shows the order of hook and handler. Setting
 * up often logs entries too, and several tests therefore clear the log before the step they
 * measure.
 */
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace {

using backend::EventType;
namespace key = ui::key;

// A focusable control that adds its own behaviour in the hooks, as a standard
// control does, and leaves the bound handlers to the program.
class Probe : public ui::Control {
 public:
  // The log is held by reference and shared by the probes of a test, which puts their entries in
  // one order.
  Probe(ui::Control* parent, std::string name, std::vector<std::string>& log)
      : ui::Control(parent, std::move(name)), log_(log) {}
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }
  bool eatsArrows = false;

 protected:
  // Each hook logs before it calls the base class, because the base runs the bound handler; the
  // log then shows the control's own behaviour first.
  void mouseEnter() override { note("enter"), Control::mouseEnter(); }
  void mouseLeave() override { note("leave"), Control::mouseLeave(); }
  void mouseDown(ui::MouseButton b, int x, int y) override { note("down"), Control::mouseDown(b, x, y); }
  // The key is passed by reference, and a handler sets it to 0 to take it. Logging before the base
  // call therefore records the key as it arrived, as in "a.keydown 39 shift".
  void keyDown(int& k, ui::ShiftState s) override {
    note("keydown " + std::to_string(k) + (s.shift ? " shift" : "") + (s.ctrl ? " ctrl" : ""));
    Control::keyDown(k, s);
    if (eatsArrows && (k == key::Up || k == key::Down)) k = 0;
  }
  void focusChanged(bool gained) override { note(gained ? "focus" : "blur"), Control::focusChanged(gained); }
  void activate() override { note("activate"), Control::activate(); }

 private:
  // Entries read as control, dot, event, such as "a.enter"; tests filter them by their endings.
  void note(const std::string& what) { log_.push_back(name() + "." + what); }
  std::vector<std::string>& log_;
};

struct InputModelTest : ::testing::Test {
  HeadlessApp h;
  std::vector<std::string> log;

  ui::Form& makeForm(ui::FormStyle style) {
    auto& f = h.app.createForm<ui::Form>("form", style);
    f.setBounds(0, 0, 300, 200);
    return f;
  }
  Probe& probe(ui::Control& parent, const char* name, ui::Rect r) {
    auto& p = parent.add<Probe>(name, log);
    p.setBounds(r);
    return p;
  }
  // Queues the key press alone, with no release and no text event. Tests of modal forms call this
  // from inside the modal loop, which handles the event itself.
  void postKey(ui::Form& f, int vk, ui::ShiftState mods = {}) {
    backend::Event e;
    e.type = EventType::KeyDown, e.window = f.windowId(), e.key = vk, e.modifiers = mods;
    h.backend->post(e);
  }
  // A function named key does not get in the way of key::Left, as a name before "::" is looked up
  // only among namespaces and types.
  void key(ui::Form& f, int vk, ui::ShiftState mods = {}) {
    postKey(f, vk, mods);
    h.settle();
  }
  void moveTo(ui::Form& f, int x, int y) {
    h.move(f, x, y);
    h.settle();
  }
};

// A press gives the control the focus before its own mouse-down runs, and the handler comes last.
// No enter is logged for the press, as the mouse has not moved yet; the move afterwards brings it.
TEST_F(InputModelTest, HooksRunTheControlsOwnBehaviourAndThenTheBoundHandler) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  f.show();
  auto& a = probe(f, "a", {0, 0, 50, 50});
  a.onMouseDown = [&](ui::MouseButton, int x, int y) { log.push_back("handler " + std::to_string(x) + "," + std::to_string(y)); };
  a.onMouseEnter = [&] { log.push_back("handler enter"); };
  h.press(f, 10, 20);
  h.settle();
  EXPECT_EQ(log, (std::vector<std::string>{"a.focus", "a.down", "handler 10,20"}));
  log.clear();
  moveTo(f, 11, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "handler enter"}));
}

TEST_F(InputModelTest, TheFormTracksTheHoveredControlWithEnterAndLeave) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  f.show();
  probe(f, "a", {0, 0, 50, 50});
  auto& b = probe(f, "b", {60, 0, 50, 50});
  moveTo(f, 10, 10);
  moveTo(f, 20, 10);  // still on a: no new enter
  moveTo(f, 70, 10);
  EXPECT_EQ(f.hovered(), &b);
  // The mouse leaves the window without reaching another control, so the form itself must send the
  // last leave and forget the hovered control.
  h.post(f, EventType::MouseLeave, 0, 0);
  h.settle();
  EXPECT_EQ(f.hovered(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.leave", "b.enter", "b.leave"}));
}

// The numbers in the log are the key codes, with a letter key given by its capital: 'C' is 67.
TEST_F(InputModelTest, EveryKeyDownReachesTheFocusedControlWithItsModifiers) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  f.show();
  auto& a = probe(f, "a", {0, 0, 50, 50});
  a.setFocus();
  // setFocus has logged "a.focus", which would otherwise come first.
  log.clear();
  struct Case {
    int vk;
    ui::ShiftState mods;
    std::string seen;
  };
  const Case cases[] = {
      {key::Left, {}, "a.keydown 37"},          {key::Right, {true}, "a.keydown 39 shift"},
      {key::Up, {}, "a.keydown 38"},            {key::Down, {}, "a.keydown 40"},
      {key::Home, {true}, "a.keydown 36 shift"}, {key::End, {}, "a.keydown 35"},
      {key::Delete, {}, "a.keydown 46"},        {key::F1, {}, "a.keydown 112"},
      {key::F12, {}, "a.keydown 123"},          {'C', {false, true}, "a.keydown 67 ctrl"},
      {key::Space, {}, "a.keydown 32"},         {key::Backspace, {}, "a.keydown 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seen);
    log.clear();
    key(f, c.vk, c.mods);
    ASSERT_FALSE(log.empty());
    // Only the first entry is compared, because the control must see the key before anything else
    // happens with it.
    EXPECT_EQ(log.front(), c.seen);
    EXPECT_EQ(f.shiftState(), c.mods);
  }
}

// With no control to move to, Tab is not swallowed by focus handling but reaches the form's
// handler like other keys.
TEST_F(InputModelTest, WithoutAFocusedControlTheFormTakesTheKeys) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  f.show();
  std::vector<int> downs;
  f.onKeyDown = [&](int& k, ui::ShiftState) { downs.push_back(k); };
  key(f, key::Tab);  // nothing to move the focus to
  key(f, key::Left);
  EXPECT_EQ(downs, (std::vector<int>{key::Tab, key::Left}));
}

// The search follows the tree and not the time of creation: "first" is made after "hidden" and
// "disabled", but its panel comes before them. The panel itself, hidden controls and disabled ones
// are passed over.
TEST_F(InputModelTest, AStandardFormFocusesItsFirstFocusableControlWhenShown) {
  auto& f = makeForm(ui::FormStyle::Standard);
  auto& panel = f.add<ui::Panel>("panel");
  panel.setBounds(0, 0, 100, 100);
  auto& hidden = probe(f, "hidden", {0, 0, 10, 10});
  hidden.hide();
  auto& disabled = probe(f, "disabled", {0, 0, 10, 10});
  disabled.setEnabled(false);
  auto& first = probe(panel, "first", {0, 0, 10, 10});  // inside a panel created before it
  probe(f, "second", {0, 0, 10, 10});
  f.show();
  EXPECT_EQ(f.focused(), &first);
  EXPECT_EQ(h.backend->window(f.windowId()).style, backend::WindowStyle::Standard);
}

// The opposite of a standard form: a control that could take the focus is there, but it gets none
// on showing.
TEST_F(InputModelTest, ASkinnedFormLeavesTheKeysWithTheFormWhenShown) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  probe(f, "a", {0, 0, 10, 10});
  f.show();
  EXPECT_EQ(f.focused(), nullptr);
}

// The panel's child takes the panel's place in the order, and both directions wrap. From a, three
// Tabs give b, c, a, and two Shift+Tabs then give c, b; "notab" and "off" are never reached.
TEST_F(InputModelTest, TabAndShiftTabMoveTheFocusInCreationOrderSkippingWhatCannotTakeIt) {
  auto& f = makeForm(ui::FormStyle::Standard);
  auto& a = probe(f, "a", {0, 0, 10, 10});
  auto& panel = f.add<ui::Panel>("panel");
  auto& b = probe(panel, "b", {0, 0, 10, 10});
  auto& notab = probe(f, "notab", {0, 0, 10, 10});
  notab.setTabStop(false);
  auto& off = probe(f, "off", {0, 0, 10, 10});
  off.setEnabled(false);
  auto& c = probe(f, "c", {0, 0, 10, 10});
  f.show();
  std::vector<ui::Control*> seen{f.focused()};
  // The comma keeps both steps in the loop body, so the focus is noted after each key.
  for (int i = 0; i < 3; ++i) key(f, key::Tab), seen.push_back(f.focused());
  for (int i = 0; i < 2; ++i) key(f, key::Tab, {true}), seen.push_back(f.focused());
  EXPECT_EQ(seen, (std::vector<ui::Control*>{&a, &b, &c, &a, &c, &b}));
  // The focused control saw the Tab first and let it pass.
  EXPECT_NE(std::find(log.begin(), log.end(), "a.keydown 9"), log.end());
}

// The control losing the focus hears of it before the one gaining it. Hiding the panel takes the
// focus from the control inside it, which gets its blur, and the form is left with no focused
// control.
TEST_F(InputModelTest, FocusMovesWithBlurThenFocusAndHidingGivesItBackToTheForm) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  f.show();
  auto& panel = f.add<ui::Panel>("panel");
  panel.setBounds(0, 0, 100, 100);
  auto& a = probe(panel, "a", {0, 0, 40, 40});
  auto& b = probe(f, "b", {150, 0, 40, 40});
  h.click(f, 10, 10);
  h.click(f, 160, 10);
  h.settle();
  EXPECT_EQ(f.focused(), &b);
  a.setFocus();
  panel.hide();  // hides the focused control with its parent
  EXPECT_EQ(f.focused(), nullptr);
  // The clicks also log presses and hovering, so only the focus and blur entries are kept for the
  // comparison.
  const std::vector<std::string> focusLog = [&] {
    std::vector<std::string> v;
    for (auto& s : log)
      if (s.ends_with("focus") || s.ends_with("blur")) v.push_back(s);
    return v;
  }();
  EXPECT_EQ(focusLog, (std::vector<std::string>{"a.focus", "a.blur", "b.focus", "b.blur", "a.focus", "a.blur"}));
}

// Enter and Escape activate their controls while the focus stays with another one, and Space
// activates nothing. Each row builds a form of its own, so no focus or default control carries
// over.
TEST_F(InputModelTest, EnterAndEscapeActivateTheDefaultAndCancelControls) {
  struct Case {
    int vk;
    bool focusedEatsIt;
    std::vector<std::string> activated;
  };
  const Case cases[] = {
      {key::Enter, false, {"ok.activate"}},
      {key::Escape, false, {"cancel.activate"}},
      {key::Space, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vk);
    auto& f = makeForm(ui::FormStyle::Standard);
    auto& edit = probe(f, "edit", {0, 0, 10, 10});
    auto& ok = probe(f, "ok", {0, 20, 10, 10});
    auto& cancel = probe(f, "cancel", {0, 40, 10, 10});
    f.setDefaultControl(&ok);
    f.setCancelControl(&cancel);
    std::string typed;
    // Collects the characters that reach the focused control; Enter would add "\r" here if it were
    // not used up by the default control.
    edit.onKeyPress = [&](char& k) { typed += k; };
    f.show();
    ASSERT_EQ(f.focused(), &edit);
    log.clear();
    key(f, c.vk);
    std::vector<std::string> activated;
    for (auto& s : log)
      if (s.ends_with(".activate")) activated.push_back(s);
    EXPECT_EQ(activated, c.activated);
    EXPECT_EQ(typed, "") << "an activating key types nothing";
    f.hide();
  }
}

// The focused control's handler runs before the default control is considered, and the 0 it leaves
// in the key ends the matter there.
TEST_F(InputModelTest, AKeyTheFocusedControlTakesActivatesNothing) {
  auto& f = makeForm(ui::FormStyle::Standard);
  auto& list = probe(f, "list", {0, 0, 10, 10});
  list.onKeyDown = [](int& k, ui::ShiftState) {
    if (k == key::Enter) k = 0;
  };
  auto& ok = probe(f, "ok", {0, 20, 10, 10});
  f.setDefaultControl(&ok);
  f.show();
  key(f, key::Enter);
  EXPECT_EQ(std::find(log.begin(), log.end(), "ok.activate"), log.end());
}

// Enter is used up only when there is a default control able to act. Here it is hidden, so the key
// goes on as the character "\r", and to the form, as nothing has the focus.
TEST_F(InputModelTest, AHiddenOrDisabledDefaultControlLetsEnterTypeItsCharacter) {
  auto& f = makeForm(ui::FormStyle::Skinned);
  auto& ok = probe(f, "ok", {0, 20, 10, 10});
  f.setDefaultControl(&ok);
  ok.hide();
  std::string typed;
  f.onKeyPress = [&](char& k) { typed += k; };
  f.show();
  key(f, key::Enter);
  EXPECT_EQ(typed, "\r");
}

// Enter activates the default control, whose click handler sets the result; that ends the modal
// loop, hides the dialog and becomes the return value.
TEST_F(InputModelTest, SettingAModalResultClosesAModalFormAndShowModalReturnsIt) {
  auto& main = makeForm(ui::FormStyle::Skinned);
  main.show();
  auto& dialog = makeForm(ui::FormStyle::Standard);
  auto& yes = probe(dialog, "yes", {0, 0, 10, 10});
  yes.onClick = [&] { dialog.setModalResult(ui::ModalResult::Yes); };
  dialog.setDefaultControl(&yes);
  // showModal does not return until the dialog closes, so the key has to come from a hook that
  // runs inside its loop.
  h.backend->onIdle = [&] {
    h.backend->onIdle = nullptr;
    postKey(dialog, key::Enter);
  };
  EXPECT_EQ(h.app.showModal(dialog), ui::ModalResult::Yes);
  EXPECT_FALSE(dialog.visible());
  // Outside a modal loop a result closes nothing.
  dialog.show();
  dialog.setModalResult(ui::ModalResult::Ok);
  EXPECT_TRUE(dialog.visible());
}

// No control sets a result here; the close request alone must end the loop and count as Cancel.
TEST_F(InputModelTest, ClosingAModalFormByItsFrameReturnsCancel) {
  auto& main = makeForm(ui::FormStyle::Skinned);
  main.show();
  auto& dialog = makeForm(ui::FormStyle::Standard);
  h.backend->onIdle = [&] {
    h.backend->onIdle = nullptr;
    h.post(dialog, EventType::CloseRequest, 0, 0);
  };
  EXPECT_EQ(h.app.showModal(dialog), ui::ModalResult::Cancel);
}

// "other" is shown after the owner and so lies above it. Raising whichever form was on top before
// would pick the wrong one, so this tells the owner apart from the last form shown.
TEST_F(InputModelTest, AClosedModalFormGivesTheKeyboardBackToItsOwner) {
  auto& main = makeForm(ui::FormStyle::Standard);
  main.show();
  auto& other = makeForm(ui::FormStyle::Standard);
  other.show();
  auto& dialog = makeForm(ui::FormStyle::Standard);
  dialog.setOwner(&main);
  h.backend->onIdle = [&] {
    h.backend->onIdle = nullptr;
    h.post(dialog, EventType::CloseRequest, 0, 0);
  };
  h.app.showModal(dialog);
  // Calling back on an empty list is undefined, so the test must stop here if nothing is stacked.
  ASSERT_FALSE(h.backend->stacking().empty());
  EXPECT_EQ(h.backend->stacking().back(), main.windowId()) << "the owner is raised and takes the focus";
}

// Without constraints both limits equal the form's size. The constraints are smallest width and
// height, then largest width and height, and a 0 sets no limit of its own: the largest height
// stays at the form's height, 200, while the width may run from 200 to 600.
TEST_F(InputModelTest, AStandardFormHasAFixedSizeUnlessItsConstraintsLeaveRoom) {
  auto& f = makeForm(ui::FormStyle::Standard);
  // A reference, so the later checks see the limits as they are after each change.
  const auto& w = h.backend->window(f.windowId());
  EXPECT_EQ(w.minSize, (ui::Size{300, 200}));
  EXPECT_EQ(w.maxSize, (ui::Size{300, 200}));
  f.setConstraints({200, 100, 600, 0});
  f.setBounds(0, 0, 400, 200);
  EXPECT_EQ(w.minSize, (ui::Size{200, 100}));
  EXPECT_EQ(w.maxSize, (ui::Size{600, 200}));
}

// No form is needed, as the title belongs to the application and is handed to the backend.
TEST_F(InputModelTest, TheApplicationTitleNamesTheProgramForTheTaskBar) {
  h.app.setTitle("Gra w wisielca");
  EXPECT_EQ(h.backend->applicationTitle(), "Gra w wisielca");
}

}  // namespace
