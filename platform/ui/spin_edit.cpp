/*
 * Adds stepping arrows and bounds to a text field. The text is the working value: value() parses
 * it through range_, while setValue clamps, stores the result in last_ and rewrites the text, so
 * arrows, keys, bound changes and loss of focus all end there. A press on an arrow sets held_, the
 * timer then calls repeat, and mouseUp stops it.
 */
#include "platform/ui/spin_edit.h"

#include "platform/ui/classic_look.h"
#include "platform/ui/timer.h"

namespace ui {
namespace {
constexpr int kArrowWidth = 15;
// Held arrows step once at once, again after a pause, then at a steady pace.
constexpr int kFirstRepeat = 400;
constexpr int kRepeat = 100;
}  // namespace

SpinEdit::SpinEdit(Control* parent, std::string name) : Edit(parent, std::move(name)) {
  setFont(classic::dialogFont());
  setText("0");
}

// Typing does not touch last_, so with last_ at 5 a lone minus still reads as 5.
int SpinEdit::value() const { return range_.parse(text(), last_); }

void SpinEdit::setValue(int v) {
  last_ = range_.clamp(v);
  setText(std::to_string(last_));
}

void SpinEdit::setMinValue(int v) {
  range_.min = v;
  // Equal bounds switch the limits off. From the initial 0 and 0, a minimum of 1 gives the range 0
  // to 1 and leaves 0 standing; a maximum of 20 set next turns it into 1.
  setValue(value());
}

void SpinEdit::setMaxValue(int v) {
  range_.max = v;
  setValue(value());
}

bool SpinEdit::acceptsChar(char c) const {
  // A minus only at the very start, and only once.
  const bool hasMinus = !text().empty() && text()[0] == '-' && selStart() > 0;
  return range_.accepts(c, selStart()) && !(c == '-' && hasMinus);
}

void SpinEdit::step(int direction) {
  if (readOnly() || !enabled()) return;
  setValue(value() + direction * increment_);
  selectAll();
}

Rect SpinEdit::arrowRect(Arrow a) const {
  // An odd pixel goes to the lower arrow: at height 23, h is 19 and the arrows get 9 and 10.
  const int top = 2, h = height() - 4, upper = h / 2;
  const int left = width() - 2 - kArrowWidth;
  return a == Arrow::Up ? Rect{left, top, kArrowWidth, upper} : Rect{left, top + upper, kArrowWidth, h - upper};
}

Rect SpinEdit::textArea() const {
  Rect r = Edit::textArea();
  r.width -= kArrowWidth;
  return r;
}

void SpinEdit::repeat() {
  if (held_ == Arrow::None) return;
  // Off the arrow the timer keeps running without stepping, so sliding back resumes the steps.
  if (heldInside_) step(held_ == Arrow::Up ? 1 : -1);
  repeat_->setInterval(kRepeat);
}

void SpinEdit::mouseDown(MouseButton b, int x, int y) {
  for (Arrow a : {Arrow::Up, Arrow::Down})
    if (b == MouseButton::Left && arrowRect(a).contains({x, y})) {
      held_ = a;
      heldInside_ = true;
      step(a == Arrow::Up ? 1 : -1);
      if (!repeat_) {
        repeat_ = &addTimer("Repeat", kFirstRepeat, false);
        repeat_->onTimer = [this] { repeat(); };
      }
      repeat_->setInterval(kFirstRepeat);
      repeat_->setEnabled(true);
      // Goes past Edit::mouseDown, so a press on an arrow is not handled as one in the text.
      Control::mouseDown(b, x, y);
      return;
    }
  Edit::mouseDown(b, x, y);
}

void SpinEdit::mouseMove(int x, int y) {
  if (held_ != Arrow::None) {
    const bool inside = arrowRect(held_).contains({x, y});
    if (inside != heldInside_) heldInside_ = inside, invalidate();
  }
  Edit::mouseMove(x, y);
}

void SpinEdit::mouseUp(MouseButton b, int x, int y) {
  if (b == MouseButton::Left && held_ != Arrow::None) {
    held_ = Arrow::None;
    if (repeat_) repeat_->setEnabled(false);
    invalidate();
  }
  Edit::mouseUp(b, x, y);
}

void SpinEdit::keyDown(int& key, ShiftState shift) {
  if (key == key::Up || key == key::Down) {
    Control::keyDown(key, shift);
    // The key comes by reference; a zero here means it was used up already, so no step follows.
    if (key == 0) return;
    step(key == key::Up ? 1 : -1);
    key = 0;
    return;
  }
  Edit::keyDown(key, shift);
}

void SpinEdit::focusChanged(bool gained) {
  // Typed text outside the bounds (or no number at all) is put right on leaving.
  if (!gained) setValue(value());
  Edit::focusChanged(gained);
}

void SpinEdit::paint(gfx::Canvas& canvas) {
  Edit::paint(canvas);
  const gfx::Color ink = enabled() ? classic::windowText : classic::shadow;
  for (Arrow a : {Arrow::Up, Arrow::Down}) {
    const Rect r = arrowRect(a);
    canvas.fillRect(r, classic::face);
    const bool pushed = held_ == a && heldInside_;
    if (pushed)
      classic::pushedEdge(canvas, r);
    else
      classic::raisedEdge(canvas, r);
    classic::arrow(canvas, pushed ? r.offset(1, 1) : r, a == Arrow::Up ? classic::Arrow::Up : classic::Arrow::Down,
                   ink, 3);
  }
}

}  // namespace ui
