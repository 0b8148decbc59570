/*
 * Turns keys, mouse events and clipboard text into operations on an EditBuffer and draws the
 * result. An edit runs on the buffer first and, if the text changed, calls changed(), which
 * scrolls, repaints and fires onChange; pure caret moves call caretMoved() alone. Pixel positions
 * come from measuring prefixes of the text, which needs a form; without one every width is 0.
 */
#include "platform/ui/edit.h"

#include <vector>

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/form.h"

namespace ui {
namespace {
constexpr int kBorder = 2;
constexpr int kMargin = 2;
}  // namespace

Edit::Edit(Control* parent, std::string name) : Control(parent, std::move(name)) {
  setColor(classic::window);
}

void Edit::setText(std::string cp1250) {
  // Equal text returns early: no onChange, and the caret and selection stay where they are.
  if (cp1250 == buffer_.text()) return;
  buffer_.setText(std::move(cp1250));
  changed();
}

void Edit::setSelection(int start, int length) {
  // The first move drops the anchor at the start, the second carries the caret away from it; the
  // buffer clamps both, so a length past the end selects up to the end.
  buffer_.moveTo(start, false);
  buffer_.moveTo(start + length, true);
  caretMoved();
}

void Edit::selectAll() {
  buffer_.selectAll();
  caretMoved();
}

void Edit::changed() {
  caretMoved();
  if (onChange) onChange();
}

Rect Edit::textArea() const {
  const int in = border_ ? kBorder + kMargin : 0;
  // With a border, a 100 by 20 box gives in = 4 and the area {4, 2, 92, 16}; without one the text
  // gets the whole box.
  return {in, border_ ? kBorder : 0, width() - 2 * in, height() - (border_ ? 2 * kBorder : 0)};
}

int Edit::textWidth(int chars) {
  if (!form() || chars <= 0) return 0;
  return application().fonts().measure(buffer_.text().substr(0, chars), font()).width;
}

void Edit::caretMoved() {
  if (form()) buffer_.keepCaretInView(textWidth(buffer_.caret()), textWidth(static_cast<int>(text().size())),
                                      textArea().width);
  invalidate();
}

void Edit::resized(Size oldSize) {
  Control::resized(oldSize);
  caretMoved();
}

int Edit::positionAt(int x) {
  const int n = static_cast<int>(text().size());
  std::vector<int> offsets(n + 1);
  for (int i = 0; i <= n; ++i) offsets[i] = textWidth(i);
  // Brings x into text pixels: with the area at 4 and a scroll of 10, a click at 30 looks for the
  // boundary nearest 36.
  return nearestBoundary(offsets.data(), n + 1, x - textArea().left + buffer_.scroll());
}

void Edit::copyToClipboard() {
  if (buffer_.hasSelection()) application().backend().setClipboardText(sys::cp1250::toUtf8(buffer_.selectedText()));
}

void Edit::cutToClipboard() {
  if (!editable() || !buffer_.hasSelection()) return;
  copyToClipboard();
  // The copy has to come first, since takeSelection removes the text that copyToClipboard reads.
  buffer_.takeSelection();
  changed();
}

void Edit::pasteFromClipboard() {
  if (!editable()) return;
  if (buffer_.insert(sys::cp1250::fromUtf8(application().backend().clipboardText()))) changed();
}

void Edit::keyDown(int& key, ShiftState shift) {
  Control::keyDown(key, shift);
  editingKey(key, shift);
}

void Edit::editingKey(int& key, ShiftState shift) {
  const bool ext = shift.shift, word = shift.ctrl;
  switch (key) {
    case key::Left: buffer_.left(ext, word); break;
    case key::Right: buffer_.right(ext, word); break;
    case key::Home: buffer_.home(ext); break;
    case key::End: buffer_.end(ext); break;
    case key::Delete:
      if (shift.shift) {
        cutToClipboard();
      } else if (editable() && buffer_.del()) {
        changed();
      }
      break;
    case key::Insert:
      if (shift.ctrl) copyToClipboard();
      else if (shift.shift) pasteFromClipboard();
      else return;
      break;
    case 'A':
    case 'C':
    case 'V':
    case 'X':
      // Returning here leaves key untouched, so the form can still try it as a dialog key; taken
      // keys are zeroed below.
      if (!shift.ctrl || shift.alt) return;
      if (key == 'A') buffer_.selectAll();
      if (key == 'C') copyToClipboard();
      if (key == 'V') pasteFromClipboard();
      if (key == 'X') cutToClipboard();
      break;
    default: return;
  }
  key = 0;
  caretMoved();
}

void Edit::keyPress(char& key) {
  Control::keyPress(key);
  if (key == 0 || !editable()) return;
  const auto c = static_cast<unsigned char>(key);
  // Backspace is handled as a character because editingKey has no case for it; it is zeroed even
  // when there was nothing to delete.
  if (c == key::Backspace) {
    if (buffer_.backspace()) changed();
    key = 0;
  } else if (c >= 32 && c != 127 && acceptsChar(key)) {
    if (buffer_.insert(std::string(1, key))) changed();
  }
}

void Edit::mouseDown(MouseButton b, int x, int y) {
  // On a double click the form calls dblClick before mouseDown, so this press would otherwise
  // collapse the chosen word to a caret.
  if (b == MouseButton::Left && wordPicked_) {
    wordPicked_ = false;
  } else if (b == MouseButton::Left && textArea().contains({x, y})) {
    const bool extend = form() && form()->shiftState().shift;
    buffer_.moveTo(positionAt(x), extend);
    selecting_ = true;
    caretMoved();
  }
  Control::mouseDown(b, x, y);
}

void Edit::mouseMove(int x, int y) {
  if (selecting_) {
    buffer_.moveTo(positionAt(x), true);
    caretMoved();
  }
  Control::mouseMove(x, y);
}

void Edit::mouseUp(MouseButton b, int x, int y) {
  if (b == MouseButton::Left) selecting_ = false;
  Control::mouseUp(b, x, y);
}

void Edit::dblClick() {
  // The word under the caret, as the desktop selects on a double click.
  buffer_.selectWord();
  selecting_ = false;
  wordPicked_ = true;
  caretMoved();
  Control::dblClick();
}

void Edit::focusChanged(bool gained) {
  // Coming in by the keyboard selects everything, ready to be typed over;
  // a click puts the caret where it lands right after.
  if (gained) buffer_.selectAll();
  selecting_ = false;
  caretMoved();
  Control::focusChanged(gained);
}

void Edit::paintField(gfx::Canvas& canvas) {
  const bool grey = border_ && !enabled();
  if (!transparent_) canvas.fillRect(clientRect(), grey ? classic::face : color());
  if (border_) classic::sunkenEdge(canvas, clientRect());
}

void Edit::paint(gfx::Canvas& canvas) {
  paintField(canvas);
  const Rect area = textArea();
  gfx::Font f = font();
  if (!enabled()) f.color = gfx::colors::grayText;
  const Size ext = canvas.textExtent(text(), f);
  int x = area.left - buffer_.scroll();
  // Alignment applies while the text is narrower than the area; wider text starts at the scrolled
  // position. Text 40 wide in an area of 92 at left 4 is centred at 4 + 26 = 30.
  if (ext.width < area.width) {
    if (alignment_ == TextAlign::Center) x = area.left + (area.width - ext.width) / 2;
    if (alignment_ == TextAlign::Right) x = area.right() - ext.width;
  }
  const int y = area.top + (area.height - ext.height) / 2;
  canvas.push(area);
  canvas.drawText(text(), {x - area.left, y - area.top}, f);
  const bool active = focused() && enabled();
  if (active && buffer_.hasSelection()) {
    const int s = textWidth(buffer_.selectionStart());
    const int e = textWidth(buffer_.selectionStart() + buffer_.selectionLength());
    const Rect sel{x - area.left + s, y - area.top, e - s, ext.height};
    canvas.push(sel);
    canvas.fillRect({0, 0, sel.width, sel.height}, classic::selection);
    gfx::Font inverse = f;
    inverse.color = classic::selectionText;
    // Draws the whole text again, shifted left by s inside the selection's rectangle, so the
    // inverse glyphs fall on the ones beneath: a selection starting at pixel 20 draws from -20.
    canvas.drawText(text(), {-s, 0}, inverse);
    canvas.pop();
  }
  if (active && !readOnly_)
    canvas.fillRect({x - area.left + textWidth(buffer_.caret()), y - area.top, 1, ext.height}, classic::windowText);
  canvas.pop();
}

}  // namespace ui
