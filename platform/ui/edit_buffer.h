#pragma once
// The text of a one-line field with its caret and selection, kept apart from
// drawing so every editing key can be tested by itself. Positions are byte
// offsets into CP1250 text (one byte, one character).
#include <string>

namespace ui {

class EditBuffer {
 public:
  const std::string& text() const { return text_; }
  // Replaces the whole text; the caret goes to its end and nothing is selected.
  // Text set by the program is kept whole even past the maximum length, as the desktop does.
  void setText(std::string cp1250);

  int caret() const { return caret_; }
  // The selection runs between the anchor and the caret, in either order.
  int anchor() const { return anchor_; }
  int selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  int selectionLength() const { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selectedText() const { return text_.substr(selectionStart(), selectionLength()); }

  // 0: no limit. Typing and pasting stop at the limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }

  // Moves the caret; with `extend` the anchor stays, growing or shrinking the selection.
  void moveTo(int position, bool extend);
  // Without `extend`, Left and Right first collapse a selection to its near end.
  void left(bool extend, bool word = false);
  void right(bool extend, bool word = false);
  void home(bool extend) { moveTo(0, extend); }
  void end(bool extend) { moveTo(static_cast<int>(text_.size()), extend); }
  void selectAll();
  // The word around the caret (or the run of spaces and signs there), as a double click selects.
  void selectWord();

  // Typed or pasted text replaces the selection; what does not fit under the
  // maximum length is left out. True when the text changed.
  bool insert(const std::string& cp1250);
  // Deletes the selection, or the character before (backspace) or after (del) the caret.
  bool backspace();
  bool del();
  // Removes the selection and returns it (for cut).
  std::string takeSelection();

  // Horizontal scroll in pixels: the first visible pixel of the text. Adjusted
  // to keep the caret at `caretX` (pixels from the text's start) inside a view
  // `viewWidth` wide, without leaving empty room after the text's end `textWidth`.
  int scroll() const { return scroll_; }
  void keepCaretInView(int caretX, int textWidth, int viewWidth);

 private:
  int clamp(int position) const;
  bool replaceSelection(const std::string& with);

  std::string text_;
  int caret_ = 0;
  int anchor_ = 0;
  int maxLength_ = 0;
  int scroll_ = 0;
};

// The character boundary nearest to `x`, given the pixel offset of every
// boundary (offsets[i] is where character i starts; the last is the text's width).
int nearestBoundary(const int* offsets, int count, int x);

}  // namespace ui
