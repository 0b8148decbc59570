// The whole edit field through the form: keys, mouse, clipboard, limits, scrolling.
#include "controls_fixture.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/edit.h"

namespace {

namespace key = ui::key;

// The base class makes the form before these members are initialised, so they can be added to it
// here. The second field gives the focus somewhere else to go, and the order of creation is the
// Tab order.
struct EditTest : ControlsTest {
  ui::Edit& edit = form.add<ui::Edit>("Edit1");
  ui::Edit& other = form.add<ui::Edit>("Edit2");
  int changes = 0;

  EditTest() {
    edit.setBounds(10, 10, 121, 21);
    other.setBounds(10, 40, 121, 21);
    edit.onChange = [this] { ++changes; };
    show();
    edit.setFocus();
  }
  // Writes the field's state with '|' at the caret and '^' at the other end of a selection.
  std::string state() const {
    std::string s = edit.text();
    if (edit.selLength() > 0) {
      const bool caretAtStart = edit.caret() == edit.selStart();
      // The far mark goes in first; the near one would shift the text and put the far offset one
      // character out. For "aXd" with "aX" selected, "|" goes in at 2 and then "^" at 0, giving
      // "^aX|d".
      s.insert(edit.selStart() + edit.selLength(), caretAtStart ? "^" : "|");
      s.insert(edit.selStart(), caretAtStart ? "|" : "^");
    } else {
      s.insert(edit.caret(), "|");
    }
    return s;
  }
};

TEST_F(EditTest, EveryEditingKeyWorksThroughTheForm) {
  type("abcd");
  EXPECT_EQ(state(), "abcd|");
  key(key::Left);
  key(key::Left);
  EXPECT_EQ(state(), "ab|cd");
  key(key::Backspace);
  EXPECT_EQ(state(), "a|cd");
  key(key::Delete);
  EXPECT_EQ(state(), "a|d");
  type("X");
  EXPECT_EQ(state(), "aX|d");
  key(key::Home);
  EXPECT_EQ(state(), "|aXd");
  key(key::End, kShift);
  EXPECT_EQ(state(), "^aXd|");
  key(key::Left, kShift);
  EXPECT_EQ(state(), "^aX|d");
  key(key::Right);
  EXPECT_EQ(state(), "aX|d");
  key(key::Home, kShift);
  EXPECT_EQ(state(), "|aX^d");
  key(key::Delete);
  EXPECT_EQ(state(), "|d");
  key(key::End);
  EXPECT_EQ(state(), "d|");
  // "abcd" arrives as one event but counts four times; Backspace, Delete, "X" and the Delete of
  // the selection make eight. Moving and selecting add nothing.
  EXPECT_EQ(changes, 8) << "one change for each character typed and each key that removed text";
}

// The field holds one CP1250 byte for each letter while the clipboard holds UTF-8, so expected
// field texts go through _cp and the clipboard's text is converted back before it is compared.
TEST_F(EditTest, TheClipboardCopiesCutsAndPastes) {
  type("Zażółć gęślą");
  key(key::Home);
  key(key::Right, kCtrlShift);
  key('C', kCtrl);
  EXPECT_EQ(h.backend->clipboardText(), "Zażółć ") << "the clipboard holds UTF-8";
  // End drops the selection first, or the paste would replace the copied word instead of following
  // the text.
  key(key::End);
  key('V', kCtrl);
  EXPECT_EQ(edit.text(), ("Zażółć gęśląZażółć "_cp).str());
  key('A', kCtrl);
  key('X', kCtrl);
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(sys::cp1250::fromUtf8(h.backend->clipboardText()), ("Zażółć gęśląZażółć "_cp).str());
  // From here the older keys do the same work: Shift+Insert pastes and Shift+Delete cuts.
  key(key::Insert, kShift);
  EXPECT_EQ(edit.text(), ("Zażółć gęśląZażółć "_cp).str());
  key(key::Home, kShift);
  key(key::Delete, kShift);
  EXPECT_EQ(edit.text(), "");
}

// Without its control characters the paste is "onetwothree", eleven characters, of which eight
// fit. Backspace leaves seven, so just the "x" of "xyz" is taken.
TEST_F(EditTest, PastedTextLosesItsLineBreaksAndStopsAtTheMaximumLength) {
  edit.setMaxLength(8);
  h.backend->setClipboardText("one\r\ntwo\tthree");
  key('V', kCtrl);
  EXPECT_EQ(edit.text(), "onetwoth");
  type("x");
  EXPECT_EQ(edit.text(), "onetwoth") << "full: typing is refused";
  key(key::Backspace);
  type("xyz");
  EXPECT_EQ(edit.text(), "onetwotx");
}

TEST_F(EditTest, AReadOnlyFieldSelectsAndCopiesButNeverChanges) {
  edit.setText("stays");
  edit.setReadOnly(true);
  // setText above has already called onChange, so the count starts again here.
  changes = 0;
  type("x");
  key(key::Backspace);
  key(key::Home);
  key(key::Delete);
  key(key::End, kShift);
  key('X', kCtrl);
  h.backend->setClipboardText("pasted");
  key('V', kCtrl);
  EXPECT_EQ(edit.text(), "stays");
  EXPECT_EQ(changes, 0);
  // The whole text is still selected from Shift+End, as the refused cut and paste left the
  // selection alone. The clipboard held "pasted" until now, so finding "stays" there proves that
  // the copy worked.
  key('C', kCtrl);
  EXPECT_EQ(h.backend->clipboardText(), "stays");
}

// Focus that arrives by Tab selects everything; focus that arrives by a click only places the
// caret.
TEST_F(EditTest, TabbingInSelectsAllSoTypingReplacesIt) {
  edit.setText("old");
  other.setFocus();
  key(key::Tab, kShift);
  EXPECT_TRUE(edit.focused());
  EXPECT_EQ(state(), "^old|");
  type("new");
  EXPECT_EQ(edit.text(), "new");
}

TEST_F(EditTest, TheMousePlacesTheCaretAndDragsASelection) {
  edit.setText("abcdefgh");
  other.setFocus();
  // The text starts 3 pixels inside the field, so this is the edge between "c" and "d", measured
  // in the field's own font.
  const int x = 3 + h.app.fonts().measure("abc", edit.font()).width;
  const int end = 3 + h.app.fonts().measure("abcdef", edit.font()).width;
  click(edit, x + 1, 10);
  EXPECT_TRUE(edit.focused());
  EXPECT_EQ(state(), "abc|defgh") << "a click in an unfocused field places the caret, no select-all";
  press(edit, x, 10);
  moveTo(edit, end, 10);
  release(edit, end, 10);
  EXPECT_EQ(state(), "abc^def|gh");
  // Shift keeps the anchor where the drag began, at 3, and moves only the caret to the end.
  click(edit, edit.width() - 6, 10, kShift);  // right of the text, with Shift: the selection grows to the end
  EXPECT_EQ(state(), "abc^defgh|");
}

TEST_F(EditTest, ADoubleClickSelectsAWord) {
  edit.setText("one two three");
  // The width of "one tw" puts the click inside the last word but one, between its "w" and "o".
  const int x = 3 + h.app.fonts().measure("one tw", edit.font()).width;
  doubleClick(edit, x, 10);
  EXPECT_EQ(edit.selText(), "two");
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInSightAndBack) {
  type(std::string(60, 'W'));
  EXPECT_GT(edit.scrollOffset(), 0);
  // The caret stands after the last character, so its x is the width of the whole text less what
  // is scrolled away.
  const int caretX = h.app.fonts().measure(edit.text(), edit.font()).width - edit.scrollOffset();
  EXPECT_LT(caretX, edit.width() - 4) << "the caret is inside the field";
  // The caret is drawn: a black column at its place.
  const int column = 4 + caretX;
  EXPECT_EQ(pixel(edit, column, 10), gfx::colors::black);
  key(key::Home);
  EXPECT_EQ(edit.scrollOffset(), 0);
  key(key::End);
  key(key::Backspace);
  // With the Backspace before the loop this removes all 60 characters.
  for (int i = 0; i < 59; ++i) key(key::Backspace);
  EXPECT_EQ(edit.scrollOffset(), 0) << "the text comes back as it shrinks";
}

// Focused, a fair area in the selection colour is enough, since the letters cover part of it;
// unfocused, not one such pixel may remain.
TEST_F(EditTest, SelectionIsDrawnOnlyWhileFocused) {
  edit.setText("selected");
  edit.selectAll();
  EXPECT_GT(count(edit, ui::classic::selection), 50);
  other.setFocus();
  EXPECT_EQ(count(edit, ui::classic::selection), 0);
}

TEST_F(EditTest, ProgramTextCallsOnChangeOnlyWhenItDiffers) {
  edit.setText("a");
  edit.setText("a");
  EXPECT_EQ(changes, 1);
}

}  // namespace
