/*
 * An edit field with a drop-down list, in which the text itself is the selection: itemIndex()
 * looks it up among the items. The list is a popup form built at the first opening and then
 * reused, and its callbacks send keys back to this box's handlers. Picks from the list, arrow keys
 * and a drag from the button meet in choose(), which updates text and highlight before it calls
 * chosen().
 */
#include "platform/ui/combo_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/list_popup.h"

namespace ui {
namespace {
constexpr int kButtonWidth = 16;
}

ComboBox::ComboBox(Control* parent, std::string name) : Edit(parent, std::move(name)) {
  setFont(classic::dialogFont());
}

ComboBox::~ComboBox() = default;

void ComboBox::setItems(std::vector<std::string> lines) {
  items_ = std::move(lines);
  if (popup_) popup_->setItems(items_);
}

int ComboBox::itemIndex() const {
  // The first of several equal items is found; typed text that matches none gives -1.
  const auto it = std::find(items_.begin(), items_.end(), text());
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::setItemIndex(int index) {
  // An index out of range empties the text, whereas choose() ignores one.
  setText(index >= 0 && index < static_cast<int>(items_.size()) ? items_[index] : std::string());
}

bool ComboBox::droppedDown() const { return popup_ && popup_->visible(); }

void ComboBox::setDroppedDown(bool open) {
  // Also guards the pointer below: closing gets past this line only if the popup exists and is
  // visible.
  if (open == droppedDown()) return;
  if (!open) {
    popup_->hide();
    invalidate();
    return;
  }
  if (!popup_) {
    popup_ = std::make_unique<ListPopup>(application(), name() + "List");
    popup_->onClose = [this] { invalidate(); };
    popup_->onForeignKeyDown = [this](int& key, ShiftState shift) {
      keyDown(key, shift);
      // Tab leaves the box as it would have from the box itself.
      if (key == key::Tab)
        if (Form* f = form()) f->focusNext(shift.shift);
    };
    popup_->onForeignKeyPress = [this](char& key) { keyPress(key); };
    popup_->onPick = [this](int index) {
      choose(index);
      invalidate();
    };
  }
  // Through the owner the list takes input while this form runs modally, and is closed when the
  // form hides.
  popup_->setOwner(form());
  popup_->setItems(items_);
  popup_->setHighlighted(itemIndex());
  textBeforeDrop_ = text();
  const Point o = toScreen(0, 0);
  popup_->dropDown({o.x, o.y, width(), height()}, font());
  invalidate();
}

// Adds the form's place on the screen to the box's place in the form: a form at 100, 50 and a box
// at 20, 30 give 120, 80. The box must be on a form.
Point ComboBox::toScreen(int x, int y) {
  const Point o = formOrigin();
  return {form()->left() + o.x + x, form()->top() + o.y + y};
}

void ComboBox::choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  setText(items_[index]);
  selectAll();
  if (droppedDown()) popup_->setHighlighted(index);
  chosen(index);
}

// A box 100 x 21 has its button at 82, 2, sized 16 x 17, which leaves two pixels for the field's
// edge.
Rect ComboBox::buttonRect() const { return {width() - 2 - kButtonWidth, 2, kButtonWidth, height() - 4}; }

Rect ComboBox::textArea() const {
  Rect r = Edit::textArea();
  // The button's own bevel keeps the text off it: one pixel of the field's
  // inner margin is enough on that side.
  r.width -= kButtonWidth - 1;
  return r;
}

void ComboBox::mouseDown(MouseButton b, int x, int y) {
  if (b == MouseButton::Left && buttonRect().contains({x, y})) {
    buttonDown_ = true;
    setDroppedDown(!droppedDown());
    // Goes round Edit, so a press on the arrow does not act on the text.
    Control::mouseDown(b, x, y);
    return;
  }
  Edit::mouseDown(b, x, y);
}

void ComboBox::mouseMove(int x, int y) {
  // Pressed on the arrow and dragged into the list: the line under the pointer lights up.
  if (buttonDown_ && droppedDown())
    if (int row = popup_->rowAtScreen(toScreen(x, y)); row >= 0) popup_->setHighlighted(row);
  Edit::mouseMove(x, y);
}

void ComboBox::mouseUp(MouseButton b, int x, int y) {
  if (buttonDown_ && b == MouseButton::Left) {
    buttonDown_ = false;
    invalidate();
    // Let go over no row, the list stays open, so a plain click on the arrow opens it for good.
    if (droppedDown())
      if (int row = popup_->rowAtScreen(toScreen(x, y)); row >= 0) {
        // Closed first, so chosen() runs with the list already gone.
        setDroppedDown(false);
        choose(row);
      }
  }
  Edit::mouseUp(b, x, y);
}

void ComboBox::keyDown(int& key, ShiftState shift) {
  Control::keyDown(key, shift);
  if (key == 0) return;
  const int count = static_cast<int>(items_.size());
  const bool open = droppedDown();
  // Tested before the plain arrows, or Alt+Down would step through the items instead.
  if (key == key::F4 || ((key == key::Down || key == key::Up) && shift.alt)) {
    setDroppedDown(!open);
    key = 0;
    return;
  }
  if (key == key::Up || key == key::Down || key == key::PageUp || key == key::PageDown) {
    if (count == 0) return;
    // An open list moves on from its highlighted row, a closed one from the item matching the
    // text.
    const int current = open ? popup_->highlighted() : itemIndex();
    const int page = key == key::PageUp || key == key::PageDown ? ListPopup::kMaxRows - 1 : 1;
    const int step = key == key::Up || key == key::PageUp ? -page : page;
    // With no current item any of these keys picks the first; otherwise the ends hold: with 5
    // items, Down on 4 stays at 4.
    choose(current < 0 ? 0 : std::clamp(current + step, 0, count - 1));
    key = 0;
    return;
  }
  // Arrow keys have already changed the text while the list was open: Enter keeps that, Escape
  // restores what stood there at the opening.
  if (open && (key == key::Enter || key == key::Escape)) {
    // The list takes these keys: the form's default and cancel buttons do not see them.
    if (key == key::Escape && text() != textBeforeDrop_) setText(textBeforeDrop_);
    setDroppedDown(false);
    key = 0;
    return;
  }
  editingKey(key, shift);
}

void ComboBox::focusChanged(bool gained) {
  if (!gained) setDroppedDown(false);
  Edit::focusChanged(gained);
}

void ComboBox::paint(gfx::Canvas& canvas) {
  Edit::paint(canvas);
  const Rect b = buttonRect();
  canvas.fillRect(b, classic::face);
  // A list opened from the keyboard leaves the button raised.
  const bool pushed = buttonDown_ && droppedDown();
  if (pushed)
    classic::pushedEdge(canvas, b);
  else
    classic::raisedEdge(canvas, b);
  const Rect a = pushed ? b.offset(1, 1) : b;
  classic::arrow(canvas, a, classic::Arrow::Down, enabled() ? classic::windowText : classic::shadow);
}

}  // namespace ui
