// Every editing key of a one-line field, on its caret and selection.
#include "platform/ui/edit_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using ui::EditBuffer;

// States are written as text with '|' at the caret and '^' at the anchor when
// something is selected: "^ab|c" has "ab" selected, the caret before "c".
EditBuffer parse(std::string state, int maxLength = 0) {
  // A state without '|' puts the caret at 0: find then gives npos, which no index equals.
  const auto caret = state.find('|');
  auto anchor = state.find('^');
  std::string text;
  // -1 stands for no anchor, since 0 is a real position.
  int c = 0, a = -1;
  for (std::size_t i = 0; i < state.size(); ++i) {
    // The marks are not copied, so the length of the text so far is the mark's offset in the
    // finished text: "a^bc|" gives anchor 1 and caret 3, although '|' is at index 4 of the state.
    if (i == caret) c = static_cast<int>(text.size());
    else if (i == anchor) a = static_cast<int>(text.size());
    else text.push_back(state[i]);
  }
  EditBuffer b;
  b.setText(text);
  b.setMaxLength(maxLength);
  // The first move sets the anchor and drops any selection; the second extends from there to the
  // caret. Without an anchor both go to the same place, which leaves nothing selected. The order
  // also keeps the direction, so "a|bc^d" selects backwards.
  b.moveTo(a < 0 ? c : a, false);
  b.moveTo(c, true);
  return b;
}

// The inverse of parse, so states can be compared as strings.
std::string show(const EditBuffer& b) {
  std::string out;
  // The loop runs one past the last character, because the caret or anchor may stand after it; the
  // last check keeps that extra round from reading a character.
  for (int i = 0; i <= static_cast<int>(b.text().size()); ++i) {
    if (b.hasSelection() && i == b.anchor()) out += '^';
    if (i == b.caret()) out += '|';
    if (i < static_cast<int>(b.text().size())) out += b.text()[i];
  }
  return out;
}

// maxLength comes last and has a default, so rows without a limit leave it out; 0 means no limit.
struct EditCase {
  const char* name;
  const char* before;
  std::function<void(EditBuffer&)> action;
  const char* after;
  int maxLength = 0;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditKeys, ChangeTextCaretAndSelection) {
  const EditCase& c = GetParam();
  EditBuffer b = parse(c.before, c.maxLength);
  // Stops the case before its action if the starting state was not set up as written, so a bad row
  // is not taken for a broken key.
  ASSERT_EQ(show(b), c.before) << "the case's starting state reads back";
  c.action(b);
  EXPECT_EQ(show(b), c.after);
}

// Extending moves the caret and leaves the anchor: Shift+Left on "ab|c" gives "a|b^c", and
// Shift+Right from there brings the two together, so the '^' is gone. A plain arrow on a selection
// goes to that end of it without a further step. Inserting removes the selection before it looks
// at the limit, so "^ab|" with a maximum of 2 still takes "x". Pasting "bcxyz" into "a|d" with a
// maximum of 4 has room for two characters and gives "abc|d".
const EditCase kEditCases[] = {
    {"LeftMovesOne", "ab|c", [](EditBuffer& b) { b.left(false); }, "a|bc"},
    {"LeftStopsAtStart", "|abc", [](EditBuffer& b) { b.left(false); }, "|abc"},
    {"RightMovesOne", "a|bc", [](EditBuffer& b) { b.right(false); }, "ab|c"},
    {"RightStopsAtEnd", "abc|", [](EditBuffer& b) { b.right(false); }, "abc|"},
    {"HomeGoesToStart", "ab|c", [](EditBuffer& b) { b.home(false); }, "|abc"},
    {"EndGoesToEnd", "a|bc", [](EditBuffer& b) { b.end(false); }, "abc|"},
    {"ShiftLeftSelects", "ab|c", [](EditBuffer& b) { b.left(true); }, "a|b^c"},
    {"ShiftRightSelects", "a|bc", [](EditBuffer& b) { b.right(true); }, "a^b|c"},
    {"ShiftHomeSelectsToStart", "ab|c", [](EditBuffer& b) { b.home(true); }, "|ab^c"},
    {"ShiftEndSelectsToEnd", "a|bc", [](EditBuffer& b) { b.end(true); }, "a^bc|"},
    {"ShiftLeftShrinksASelection", "a^bc|", [](EditBuffer& b) { b.left(true); }, "a^b|c"},
    {"ShiftRightBackOverTheAnchorEmptiesIt", "a|b^c", [](EditBuffer& b) { b.right(true); }, "ab|c"},
    {"LeftCollapsesASelectionToItsStart", "a^bc|", [](EditBuffer& b) { b.left(false); }, "a|bc"},
    {"RightCollapsesASelectionToItsEnd", "|ab^c", [](EditBuffer& b) { b.right(false); }, "ab|c"},
    {"HomeDropsTheSelection", "a^bc|", [](EditBuffer& b) { b.home(false); }, "|abc"},
    {"CtrlLeftJumpsAWord", "one two|", [](EditBuffer& b) { b.left(false, true); }, "one |two"},
    {"CtrlRightJumpsAWordAndItsSpace", "|one two", [](EditBuffer& b) { b.right(false, true); }, "one |two"},
    {"CtrlShiftLeftSelectsAWord", "one two|", [](EditBuffer& b) { b.left(true, true); }, "one |two^"},
    {"BackspaceInTheMiddle", "ab|c", [](EditBuffer& b) { b.backspace(); }, "a|c"},
    {"BackspaceAtTheStartDoesNothing", "|abc", [](EditBuffer& b) { b.backspace(); }, "|abc"},
    {"BackspaceRemovesTheSelection", "a^bc|d", [](EditBuffer& b) { b.backspace(); }, "a|d"},
    {"DeleteInTheMiddle", "a|bc", [](EditBuffer& b) { b.del(); }, "a|c"},
    {"DeleteAtTheEndDoesNothing", "abc|", [](EditBuffer& b) { b.del(); }, "abc|"},
    {"DeleteAtTheStart", "|abc", [](EditBuffer& b) { b.del(); }, "|bc"},
    {"DeleteRemovesABackwardSelection", "a|bc^d", [](EditBuffer& b) { b.del(); }, "a|d"},
    {"TypingInserts", "a|c", [](EditBuffer& b) { b.insert("b"); }, "ab|c"},
    {"TypingReplacesTheSelection", "^abc|", [](EditBuffer& b) { b.insert("x"); }, "x|"},
    {"TypingStopsAtTheMaximum", "ab|", [](EditBuffer& b) { b.insert("c"); }, "ab|", 2},
    {"TypingOverASelectionAtTheMaximum", "^ab|", [](EditBuffer& b) { b.insert("x"); }, "x|", 2},
    {"PasteIsCutToTheRoomLeft", "a|d", [](EditBuffer& b) { b.insert("bcxyz"); }, "abc|d", 4},
    {"ControlCharactersAreLeftOut", "a|", [](EditBuffer& b) { b.insert("b\r\nc\td"); }, "abcd|"},
    {"SelectAll", "a|bc", [](EditBuffer& b) { b.selectAll(); }, "^abc|"},
    {"CutTakesTheSelection", "a^bc|d", [](EditBuffer& b) { EXPECT_EQ(b.takeSelection(), "bc"); }, "a|d"},
    {"PolishLettersAreOneCharacterEach", "\xB9|\xEA", [](EditBuffer& b) { b.insert("\xB3"); }, "\xB9\xB3|\xEA"},
};

INSTANTIATE_TEST_SUITE_P(Table, EditKeys, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit binds insert but not setText, so a field can hold more than its maximum. Removing
// still works then: six characters become five, although the limit is 3.
TEST(EditBuffer, ProgramTextPastTheMaximumIsKeptWhole) {
  EditBuffer b;
  b.setMaxLength(3);
  b.setText("abcdef");
  EXPECT_EQ(b.text(), "abcdef");
  // The result tells whether the text changed.
  EXPECT_FALSE(b.insert("g")) << "no room for typing";
  EXPECT_TRUE(b.backspace());
  EXPECT_EQ(b.text(), "abcde");
}

// The selection runs from the smaller offset to the larger one: anchor 1 with caret 3 and anchor 3
// with caret 1 both cover "bc".
TEST(EditBuffer, SelectedTextIsTheSameInEitherDirection) {
  EXPECT_EQ(parse("a^bc|d").selectedText(), "bc");
  EXPECT_EQ(parse("a|bc^d").selectedText(), "bc");
}

// All numbers are pixels; caretX is measured from the start of the text, not from the edge of the
// view.
struct ScrollCase {
  const char* name;
  int scrollBefore;
  int caretX, textWidth, viewWidth;
  int scrollAfter;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class EditScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(EditScroll, KeepsTheCaretInSight) {
  const ScrollCase& c = GetParam();
  EditBuffer b;
  // In a view one pixel wide only one scroll shows the caret, the caret's own x. The text is given
  // 1000 pixels beyond it so that the scroll is not pulled back.
  b.keepCaretInView(c.scrollBefore, c.scrollBefore + 1000, 1);  // puts the scroll at scrollBefore
  ASSERT_EQ(b.scroll(), c.scrollBefore);
  b.keepCaretInView(c.caretX, c.textWidth, c.viewWidth);
  EXPECT_EQ(b.scroll(), c.scrollAfter);
  // The caret is one pixel wide and its whole column must lie in the view. With the caret at 150
  // and a view of 100 the scroll is 51, as 51 + 100 just covers column 150.
  EXPECT_GE(c.caretX, b.scroll());
  EXPECT_LE(c.caretX + 1, b.scroll() + c.viewWidth);
}

// A scroll that still shows the caret is kept, unless it leaves unused room on the right. In the
// row for deleting at the end, the caret at 120 is visible from scroll 80, but text of 120 plus
// the caret needs only 121 - 100 = 21.
const ScrollCase kScrollCases[] = {
    {"ShortTextNeverScrolls", 0, 40, 40, 100, 0},
    {"CaretPastTheRightEdgeScrollsRight", 0, 150, 150, 100, 51},
    {"CaretBeforeTheLeftEdgeScrollsLeft", 80, 30, 200, 100, 30},
    {"CaretInsideTheViewKeepsTheScroll", 20, 60, 200, 100, 20},
    {"DeletingAtTheEndPullsTheTextBack", 80, 120, 120, 100, 21},
    {"HomeGoesBackToTheStart", 80, 0, 200, 100, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, EditScroll, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Four offsets are the edges of three characters, each ten wide, and the result is an index into
// them. 4 is nearer to 0 and 6 nearer to 10; points outside the text go to the first or last edge.
TEST(NearestBoundary, PicksTheCloserSideOfACharacter) {
  const int offsets[] = {0, 10, 20, 30};
  EXPECT_EQ(ui::nearestBoundary(offsets, 4, -5), 0);
  EXPECT_EQ(ui::nearestBoundary(offsets, 4, 4), 0);
  EXPECT_EQ(ui::nearestBoundary(offsets, 4, 6), 1);
  EXPECT_EQ(ui::nearestBoundary(offsets, 4, 29), 3);
  EXPECT_EQ(ui::nearestBoundary(offsets, 4, 500), 3);
}

}  // namespace

namespace {

// A run of spaces counts as a word of its own and is taken on both sides of the caret: one space
// before it and two after give three. At the end of the text the word before the caret is
// selected.
TEST(EditBuffer, DoubleClickSelectsTheWordAroundTheCaret) {
  EditBuffer b = parse("one tw|o three");
  b.selectWord();
  EXPECT_EQ(b.selectedText(), "two");
  b = parse("one |  two");
  b.selectWord();
  EXPECT_EQ(b.selectedText(), "   ");
  b = parse("word|");
  b.selectWord();
  EXPECT_EQ(b.selectedText(), "word");
}

}  // namespace
