/*
 * Holds the text, caret, anchor and scroll of a one-line field and applies the editing operations
 * to them. Arrow, Home and End moves pass through moveTo, which clamps to the text; insertions and
 * selection deletions pass through replaceSelection, which applies the length limit. insert,
 * backspace and del report whether the text changed, so a caller knows when to notify. The scroll
 * is adjusted in keepCaretInView alone, which has to be called after a caret or text change.
 */
#include "platform/ui/edit_buffer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ui {
namespace {

bool isWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up count as word characters, which keeps accented CP1250 letters inside words.
  return u >= 0x80 || std::isalnum(u) || c == '_';
}

}  // namespace

void EditBuffer::setText(std::string cp1250) {
  text_ = std::move(cp1250);
  caret_ = anchor_ = static_cast<int>(text_.size());
}

int EditBuffer::clamp(int p) const { return std::clamp(p, 0, static_cast<int>(text_.size())); }

void EditBuffer::moveTo(int position, bool extend) {
  caret_ = clamp(position);
  if (!extend) anchor_ = caret_;
}

void EditBuffer::left(bool extend, bool word) {
  if (!extend && !word && hasSelection()) return moveTo(selectionStart(), false);
  int p = caret_;
  // Skips separators, then the word before them: in "ab cd" the caret goes from 5 to 3, then to 0.
  if (word) {
    while (p > 0 && !isWordChar(text_[p - 1])) --p;
    while (p > 0 && isWordChar(text_[p - 1])) --p;
  } else {
    --p;
  }
  moveTo(p, extend);
}

void EditBuffer::right(bool extend, bool word) {
  if (!extend && !word && hasSelection()) return moveTo(selectionStart() + selectionLength(), false);
  int p = caret_;
  const int n = static_cast<int>(text_.size());
  // Goes to the start of the next word: in "ab cd" from 0 to 3.
  if (word) {
    while (p < n && isWordChar(text_[p])) ++p;
    while (p < n && !isWordChar(text_[p])) ++p;
  } else {
    ++p;
  }
  moveTo(p, extend);
}

void EditBuffer::selectAll() {
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
}

void EditBuffer::selectWord() {
  const int n = static_cast<int>(text_.size());
  if (n == 0) return;
  // A caret at the very end takes the last character as its starting point.
  const int at = std::min(caret_, n - 1);
  const bool kind = isWordChar(text_[at]);
  int start = at, end = at;
  while (start > 0 && isWordChar(text_[start - 1]) == kind) --start;
  while (end < n && isWordChar(text_[end]) == kind) ++end;
  anchor_ = start;
  caret_ = end;
}

bool EditBuffer::replaceSelection(const std::string& with) {
  const int start = selectionStart(), len = selectionLength();
  std::string add = with;
  if (maxLength_ > 0) {
    // The selected characters free their room: a limit of 5 with 5 characters, 2 of them selected,
    // leaves room for 2. Text already over the limit gives 0, not a negative size.
    const int room = std::max(0, maxLength_ - (static_cast<int>(text_.size()) - len));
    if (static_cast<int>(add.size()) > room) add.resize(room);
  }
  if (len == 0 && add.empty()) return false;
  text_.replace(start, len, add);
  caret_ = anchor_ = start + static_cast<int>(add.size());
  return true;
}

bool EditBuffer::insert(const std::string& cp1250) {
  // A control character never enters a one-line field.
  std::string clean;
  for (char c : cp1250)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) clean.push_back(c);
  if (clean.empty()) return false;
  return replaceSelection(clean);
}

bool EditBuffer::backspace() {
  if (hasSelection()) return replaceSelection({});
  if (caret_ == 0) return false;
  text_.erase(caret_ - 1, 1);
  caret_ = anchor_ = caret_ - 1;
  return true;
}

bool EditBuffer::del() {
  if (hasSelection()) return replaceSelection({});
  if (caret_ >= static_cast<int>(text_.size())) return false;
  text_.erase(caret_, 1);
  return true;
}

std::string EditBuffer::takeSelection() {
  std::string s = selectedText();
  replaceSelection({});
  return s;
}

void EditBuffer::keepCaretInView(int caretX, int textWidth, int viewWidth) {
  if (viewWidth <= 0) return;
  // The caret itself is one pixel wide and must fit inside the view.
  if (caretX < scroll_) scroll_ = caretX;
  // A caret at 120 in a view of 100 scrolls to 21, so its pixel is the last one visible.
  if (caretX + 1 > scroll_ + viewWidth) scroll_ = caretX + 1 - viewWidth;
  // Deleting at the end brings the text back rather than leaving a gap.
  scroll_ = std::min(scroll_, std::max(0, textWidth + 1 - viewWidth));
  scroll_ = std::max(0, scroll_);
}

int nearestBoundary(const int* offsets, int count, int x) {
  int best = 0;
  // The strict comparison keeps the lower boundary on a tie: x = 5 between 0 and 10 gives 0.
  for (int i = 1; i < count; ++i)
    if (std::abs(offsets[i] - x) < std::abs(offsets[best] - x)) best = i;
  return best;
}

}  // namespace ui
