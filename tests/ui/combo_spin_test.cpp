// Combo box (typed text against list choice, the drop-down list) and spin edit (limits, clamping, arrows).
#include <ostream>

#include "controls_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/spin_edit.h"

namespace {

namespace key = ui::key;

// The combo starts on the last of its three lines, so one step up gives "Losowo" and two give
// "Brak Muzyki". The default and cancel buttons are there to show whether a key that the combo
// should keep gets through to the form.
struct ComboTest : ControlsTest {
  ui::ComboBox& combo = form.add<ui::ComboBox>("BoxMuzyka");
  ui::Button& ok = form.add<ui::Button>("Ok");
  ui::Button& cancel = form.add<ui::Button>("Cancel");
  std::vector<std::string> seen;  // the text at each onChange
  int okClicks = 0, cancelClicks = 0;

  ComboTest() {
    combo.setBounds(19, 32, 121, 21);
    combo.setItems({"Brak Muzyki", "Losowo", "Odtwarzane osobno"});
    // Set before onChange is bound, so seen starts out empty.
    combo.setText("Odtwarzane osobno");
    combo.onChange = [this] { seen.push_back(combo.text()); };
    ok.setBounds(20, 200, 75, 25);
    ok.setDefault(true);
    ok.onClick = [this] { ++okClicks; };
    cancel.setBounds(120, 200, 75, 25);
    cancel.setCancel(true);
    cancel.onClick = [this] { ++cancelClicks; };
    show();
    combo.setFocus();
  }
  // The one shown window besides the form: the drop-down list.
  backend::WindowId listWindow() const {
    // Takes the first visible window that is not the form, among the ids 1 to 31. A result of 0
    // means that no list is open.
    for (backend::WindowId id = 1; id < 32; ++id)
      if (id != form.windowId() && h.backend->hasWindow(id) && h.backend->window(id).visible) return id;
    return 0;
  }
};

TEST_F(ComboTest, TypedTextIsTakenAsItIsAndTellsEveryChange) {
  // The first text seen is "C" alone, so typing replaces the text that was there when the box took
  // the focus.
  type("Cisza");
  EXPECT_EQ(combo.text(), "Cisza");
  // An index of -1 means that the text is not one of the lines.
  EXPECT_EQ(combo.itemIndex(), -1);
  EXPECT_EQ(seen, (std::vector<std::string>{"C", "Ci", "Cis", "Cisz", "Cisza"}));
}

TEST_F(ComboTest, TypedTextMatchingALineIsThatLineOnlyWithTheSameLetterCase) {
  type("losowo");
  EXPECT_EQ(combo.itemIndex(), -1);
  // Selects the whole text, so that the next typing replaces it instead of adding to it.
  key('A', kCtrl);
  type("Losowo");
  EXPECT_EQ(combo.itemIndex(), 1);
}

struct ArrowCase {
  const char* start;
  int key;
  const char* expected;
};
// googletest finds this by its name and uses it to print the parameter. Without it a failing case
// would be shown as raw bytes.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.start << ", key " << c.key; }

class ComboArrows : public ComboTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ComboArrows, UpAndDownChooseTheNeighbouringLine) {
  combo.setText(GetParam().start);
  // Whatever setText reported is dropped, so only the key press is counted below.
  seen.clear();
  key(GetParam().key);
  EXPECT_EQ(combo.text(), GetParam().expected);
  // At either end of the list the text stays the same and onChange must keep quiet: "Brak Muzyki"
  // with Up gives 0 calls, "Losowo" with Up gives 1.
  EXPECT_EQ(seen.size(), std::string(GetParam().start) == GetParam().expected ? 0u : 1u);
  EXPECT_FALSE(combo.droppedDown());
}

// Text that is no line has no neighbour, so "typed" goes to the first line with Down and with Up
// alike. The list has just three lines, so a page in either direction reaches its end.
INSTANTIATE_TEST_SUITE_P(Table, ComboArrows,
                         ::testing::Values(ArrowCase{"Losowo", key::Down, "Odtwarzane osobno"},
                                           ArrowCase{"Losowo", key::Up, "Brak Muzyki"},
                                           ArrowCase{"Odtwarzane osobno", key::Down, "Odtwarzane osobno"},
                                           ArrowCase{"Brak Muzyki", key::Up, "Brak Muzyki"},
                                           ArrowCase{"typed", key::Down, "Brak Muzyki"},
                                           ArrowCase{"typed", key::Up, "Brak Muzyki"},
                                           ArrowCase{"Losowo", key::PageDown, "Odtwarzane osobno"},
                                           ArrowCase{"Odtwarzane osobno", key::PageUp, "Brak Muzyki"}));

TEST_F(ComboTest, TheListDropsInItsOwnWindowUnderTheBox) {
  // Eight pixels in from the right edge is the arrow that opens the list.
  click(combo, combo.width() - 8, 10);
  ASSERT_TRUE(combo.droppedDown());
  ASSERT_NE(listWindow(), 0u);
  const auto* list = &h.backend->window(listWindow());
  const ui::Point o = combo.formOrigin();
  // The list is a window of its own, so its bounds are on the screen: the form's place plus the
  // box's place in the form, and for the top also the height of the box.
  EXPECT_EQ(list->bounds.left, form.left() + o.x);
  EXPECT_EQ(list->bounds.top, form.top() + o.y + combo.height());
  EXPECT_EQ(list->bounds.width, combo.width());
  EXPECT_TRUE(combo.focused()) << "the keyboard stays with the box";
}

TEST_F(ComboTest, AClickOnALineOfTheListChoosesIt) {
  combo.setDroppedDown(true);
  h.settle();
  // The row height follows the font, so it is measured here instead of being written as a number.
  const auto rowHeight = h.app.fonts().measure("Ag", combo.font()).height;
  // Its first line is "Brak Muzyki", below a one-pixel frame.
  const backend::WindowId listId = listWindow();
  ASSERT_NE(listId, 0u);
  backend::Event e;
  // The middle of the first row, one pixel down for the frame: a row of 13 would give y = 7.
  e.window = listId, e.x = 10, e.y = 1 + rowHeight / 2;
  for (auto type : {backend::EventType::MouseMove, backend::EventType::MouseDown, backend::EventType::MouseUp}) {
    e.type = type;
    h.backend->post(e);
  }
  h.settle();
  EXPECT_EQ(combo.text(), "Brak Muzyki");
  EXPECT_FALSE(combo.droppedDown());
  // Moving over the line, pressing and letting go make one change together, not three.
  EXPECT_EQ(seen, (std::vector<std::string>{"Brak Muzyki"}));
}

TEST_F(ComboTest, InTheOpenListArrowsFollowEnterKeepsEscapeBringsTheTextBack) {
  key(key::F4);
  ASSERT_TRUE(combo.droppedDown());
  // Before :: the compiler looks only for namespaces and types, so key::Up and the function key()
  // do not clash.
  key(key::Up);
  // The text follows the arrows while the list is still open, before anything is confirmed.
  EXPECT_EQ(combo.text(), "Losowo");
  key(key::Enter);
  EXPECT_FALSE(combo.droppedDown());
  EXPECT_EQ(combo.text(), "Losowo");
  EXPECT_EQ(okClicks, 0) << "Enter closed the list, it did not reach the default button";
  key(key::Down, kAlt);
  ASSERT_TRUE(combo.droppedDown());
  key(key::Up);
  EXPECT_EQ(combo.text(), "Brak Muzyki");
  key(key::Escape);
  EXPECT_FALSE(combo.droppedDown());
  // Escape goes back to the text from when the list was opened this time, "Losowo", not to the one
  // the test began with.
  EXPECT_EQ(combo.text(), "Losowo");
  EXPECT_EQ(cancelClicks, 0);
  key(key::Escape);
  EXPECT_EQ(cancelClicks, 1) << "with the list shut, Escape is the form's again";
}

TEST_F(ComboTest, APressOutsideShutsTheList) {
  combo.setDroppedDown(true);
  h.settle();
  // A point on the bare form, right of the combo and of both buttons, so no other control takes
  // the press.
  press(form, 300, 150);
  release(form, 300, 150);
  EXPECT_FALSE(combo.droppedDown());
}

TEST_F(ComboTest, LeavingTheBoxShutsTheList) {
  combo.setDroppedDown(true);
  // The focus moves on with Tab, and a list left open would then belong to a box without the
  // keyboard.
  key(key::Tab);
  EXPECT_FALSE(combo.droppedDown());
}

// A spin edit limited to 1 to 130 that starts at its minimum, plus a button that gives the focus
// somewhere to go.
struct SpinTest : ControlsTest {
  ui::SpinEdit& spin = form.add<ui::SpinEdit>("OsEdit");
  ui::Button& other = form.add<ui::Button>("Other");

  SpinTest() {
    spin.setBounds(19, 64, 217, 22);
    // The limits are in place before the value is set.
    spin.setMinValue(1);
    spin.setMaxValue(130);
    spin.setValue(1);
    other.setBounds(20, 120, 75, 25);
    show();
    spin.setFocus();
  }
};

TEST_F(SpinTest, UpAndDownStepInsideTheBounds) {
  key(key::Down);
  EXPECT_EQ(spin.value(), 1) << "no step below the minimum";
  key(key::Up);
  key(key::Up);
  EXPECT_EQ(spin.text(), "3");
  // One below the maximum: the first step reaches 130 and the second must change nothing.
  spin.setValue(129);
  key(key::Up);
  key(key::Up);
  EXPECT_EQ(spin.value(), 130);
}

TEST_F(SpinTest, OnlyDigitsCanBeTyped) {
  key('A', kCtrl);
  // Letters, the point and the minus sign are dropped one by one, and the digits around them stay:
  // 123.
  type("1a2-.3");
  EXPECT_EQ(spin.text(), "123");
}

struct LeaveCase {
  const char* typed;
  int value;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class SpinLeave : public SpinTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SpinLeave, TextOutsideTheBoundsIsClampedOnLeaving) {
  // The last good value, which an empty field has to fall back to.
  spin.setValue(42);
  key('A', kCtrl);
  // The field is emptied first, because the case with the empty text types nothing and would
  // otherwise leave 42 standing.
  key(key::Delete);
  type(GetParam().typed);
  EXPECT_EQ(spin.text(), GetParam().typed) << "stays as typed while the field has the focus";
  EXPECT_EQ(spin.value(), GetParam().value) << "but reads as a value inside the bounds";
  key(key::Tab);
  EXPECT_FALSE(spin.focused());
  // Leaving rewrites the text from the value, so "007" becomes "7" and "131" becomes "130".
  EXPECT_EQ(spin.text(), std::to_string(GetParam().value));
}

// Just outside each bound, then a number too large for a 32-bit int, which must end at the maximum
// and not wrap round. After a plain value come the empty text, which gives the old 42, and leading
// zeros.
INSTANTIATE_TEST_SUITE_P(Table, SpinLeave,
                         ::testing::Values(LeaveCase{"0", 1}, LeaveCase{"131", 130}, LeaveCase{"999999999999", 130},
                                           LeaveCase{"7", 7}, LeaveCase{"", 42}, LeaveCase{"007", 7}));

TEST_F(SpinTest, TheArrowsStepAndRepeatWhileHeld) {
  const int x = spin.width() - 8;
  // Near the right edge, y = 4 hits the upper arrow; the click further down, 5 pixels from the
  // bottom, hits the lower one.
  press(spin, x, 4);
  EXPECT_EQ(spin.value(), 2) << "one step at the press";
  h.app.runFor(390);
  EXPECT_EQ(spin.value(), 2) << "a pause before repeating";
  // The arrow has now been held for 390 + 520 = 910 in all. From 2 to at least 6 is four repeats
  // or more; the exact count is left open because it depends on timing.
  h.app.runFor(520);
  EXPECT_GE(spin.value(), 6);
  release(spin, x, 4);
  // Read only after the release, so that the rest of the test does not depend on how many repeats
  // there were.
  const int held = spin.value();
  h.app.runFor(500);
  EXPECT_EQ(spin.value(), held) << "let go, it stops";
  click(spin, x, spin.height() - 5);
  EXPECT_EQ(spin.value(), held - 1);
}

TEST_F(SpinTest, ADisabledSpinEditNeitherStepsNorTakesTheFocus) {
  // The fixture gave the spin edit the focus. It has to be moved away first, or the last check
  // would not show that the click was refused.
  other.setFocus();
  spin.setEnabled(false);
  click(spin, spin.width() - 8, 4);
  key(ui::key::Up);
  EXPECT_EQ(spin.value(), 1);
  EXPECT_FALSE(spin.focused());
}

}  // namespace

namespace {

TEST_F(ComboTest, KeysThatReachTheListsOwnWindowWorkTheBox) {
  key(ui::key::F4);
  const backend::WindowId list = listWindow();
  ASSERT_NE(list, 0u);
  backend::Event e;
  // The event is addressed to the list's window instead of the form's, as a system does that gives
  // the keyboard to the newest window. Up must still move the choice from the third line to the
  // second, and Enter must close the list without clicking the default button.
  e.type = backend::EventType::KeyDown, e.window = list, e.key = ui::key::Up;
  h.backend->post(e);
  e.key = ui::key::Enter;
  h.backend->post(e);
  h.settle();
  EXPECT_EQ(combo.text(), "Losowo");
  EXPECT_FALSE(combo.droppedDown());
  EXPECT_EQ(okClicks, 0);
}

}  // namespace

namespace {

// onSelect tells a choice from the list, by key or pointer, and nothing else.
struct ComboSelect : ComboTest {
  // The index given at each call of onSelect, kept beside seen so that a test can tell a choice
  // from a mere change of text.
  std::vector<int> selected;
  ComboSelect() {
    combo.onSelect = [this](int index) { selected.push_back(index); };
  }
};

TEST_F(ComboSelect, ArrowsAndTheOpenListTellTheChosenLine) {
  // Setting the text is no choice: the list below holds only what the keys chose.
  combo.setText("Losowo");
  key(key::Up);
  EXPECT_EQ(selected, (std::vector<int>{0}));
  key(key::F4);
  key(key::Down);
  key(key::Enter);
  EXPECT_EQ(selected, (std::vector<int>{0, 1}));
  EXPECT_EQ(combo.text(), "Losowo");
}

TEST_F(ComboSelect, AClickOnALineTellsIt) {
  combo.setDroppedDown(true);
  h.settle();
  const auto rowHeight = h.app.fonts().measure("Ag", combo.font()).height;
  backend::Event e;
  // One pixel of frame, one whole row and half of the next: a row of 13 would give y = 20.
  e.window = listWindow(), e.x = 10, e.y = 1 + rowHeight + rowHeight / 2;  // the second line
  for (auto type : {backend::EventType::MouseMove, backend::EventType::MouseDown, backend::EventType::MouseUp}) {
    e.type = type;
    h.backend->post(e);
  }
  h.settle();
  EXPECT_EQ(selected, (std::vector<int>{1}));
}

TEST_F(ComboSelect, TypingOrSettingTheTextChoosesNothing) {
  key('A', kCtrl);
  // The typed text equals the second line, yet typing it must not count as choosing that line.
  type("Losowo");
  combo.setItemIndex(0);
  EXPECT_TRUE(selected.empty());
  // onChange did report, so an empty list of choices does not just mean that nothing happened.
  EXPECT_FALSE(seen.empty());
}

// The bound key handler sees every key before the box acts on it, and a key
// it takes (sets to 0) does nothing more, as with the other controls.
class ComboKeyHandler : public ComboSelect, public ::testing::WithParamInterface<int> {};

TEST_P(ComboKeyHandler, SeesAndMayTakeEveryKey) {
  std::vector<int> keys;
  combo.onKeyDown = [&keys](int& k, ui::ShiftState) {
    keys.push_back(k);
    k = 0;
  };
  key(key::F4);  // taken: the list stays shut
  EXPECT_FALSE(combo.droppedDown());
  // Opened from code, since F4 was taken. This does not pass through the key handler, so the log
  // below holds just the two keys.
  combo.setDroppedDown(true);
  h.settle();
  key(GetParam());
  // The handler logs the key before it sets it to 0, so this shows that it saw the real key and
  // saw it once.
  EXPECT_EQ(keys, (std::vector<int>{key::F4, GetParam()}));
  EXPECT_TRUE(combo.droppedDown()) << "the taken key left the list open";
  EXPECT_EQ(combo.text(), "Odtwarzane osobno");
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(okClicks + cancelClicks, 0);
}

// Enter, Escape, Up, Down and F4 would each close the open list or move its choice if the box
// still acted on them.
INSTANTIATE_TEST_SUITE_P(Keys, ComboKeyHandler,
                         ::testing::Values(key::Enter, key::Escape, key::Up, key::Down, key::F4, key::Home));

}  // namespace
