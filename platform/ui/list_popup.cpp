/*
 * Runs a drop-down list as a popup form: dropDown sizes and places it from the current items, so
 * setItems must come first. Pointer moves change the highlight, and a left release hides the list
 * and then reports the row. Keys are passed to the callbacks and then cleared.
 */
#include "platform/ui/list_popup.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"

namespace ui {

ListPopup::ListPopup(Application& app, std::string name) : Form(app, std::move(name), FormStyle::Popup) {
  setColor(classic::window);
  setFont(classic::dialogFont());
}

void ListPopup::setItems(const std::vector<std::string>& items) {
  items_ = items;
  // A shorter list pulls the highlight to its last row, and an empty one gives -1, no highlight.
  highlighted_ = std::min(highlighted_, static_cast<int>(items_.size()) - 1);
  invalidate();
}

void ListPopup::setHighlighted(int index) {
  if (index == highlighted_) return;
  highlighted_ = index;
  scrollTo(index);
  invalidate();
}

void ListPopup::scrollTo(int index) {
  if (index < 0) return;
  if (index < top_) top_ = index;
  // Scrolls just far enough to make the row the last one shown: index 10 from top 0 gives top 3,
  // rows 3 to 10.
  if (index >= top_ + kMaxRows) top_ = index - kMaxRows + 1;
}

void ListPopup::dropDown(const Rect& anchor, const gfx::Font& f) {
  setFont(f);
  rowHeight_ = app().fonts().measure("Ag", f).height;
  const int rows = std::clamp(static_cast<int>(items_.size()), 1, kMaxRows);
  // The extra two pixels are the outline's top and bottom lines.
  const int h = rows * rowHeight_ + 2;
  const Size screen = app().backend().screenSize();
  int y = anchor.bottom();
  // Flips above the box only if the whole list fits there; otherwise it stays below.
  if (y + h > screen.height && anchor.top - h >= 0) y = anchor.top - h;
  top_ = 0;
  scrollTo(highlighted_);
  setBounds(anchor.left, y, anchor.width, h);
  show();
}

void ListPopup::setVisible(bool v) {
  // Read before the base call changes it, so that hiding an already hidden list does not raise the
  // owner.
  const bool closing = visible() && !v;
  Form::setVisible(v);
  if (closing && owner() && owner()->visible()) owner()->window().raise();
}

int ListPopup::rowAt(int y) const {
  const int row = top_ + (y - 1) / rowHeight_;
  // The y < 1 test is needed because (0 - 1) / rowHeight_ truncates to 0, which would count the
  // top border as the first row.
  if (y < 1 || row >= static_cast<int>(items_.size()) || row >= top_ + kMaxRows) return -1;
  return row;
}

int ListPopup::rowAtScreen(Point p) const {
  if (!visible() || !bounds().contains(p)) return -1;
  return rowAt(p.y - top());
}

void ListPopup::mouseMove(int x, int y) {
  if (int row = rowAt(y); row >= 0 && clientRect().contains({x, y})) setHighlighted(row);
  Form::mouseMove(x, y);
}

void ListPopup::mouseUp(MouseButton b, int x, int y) {
  Form::mouseUp(b, x, y);
  const int row = clientRect().contains({x, y}) ? rowAt(y) : -1;
  if (b != MouseButton::Left || row < 0) return;
  hide();
  if (onPick) onPick(row);
}

void ListPopup::keyDown(int& key, ShiftState shift) {
  if (onForeignKeyDown) onForeignKeyDown(key, shift);
  // Tab is not the list's to move a focus it never has.
  key = 0;
}

void ListPopup::keyPress(char& key) {
  if (onForeignKeyPress) onForeignKeyPress(key);
  key = 0;
}

void ListPopup::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), classic::window);
  classic::outline(canvas, clientRect(), classic::windowText);
  for (int i = top_; i < static_cast<int>(items_.size()) && i < top_ + kMaxRows; ++i) {
    const Rect row{1, 1 + (i - top_) * rowHeight_, width() - 2, rowHeight_};
    gfx::Font f = font();
    if (i == highlighted_) {
      canvas.fillRect(row, classic::selection);
      f.color = classic::selectionText;
    }
    canvas.push(row);
    canvas.drawText(items_[i], {2, 0}, f);
    canvas.pop();
  }
}

}  // namespace ui
