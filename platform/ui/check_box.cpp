/*
 * A tick box on top of the shared button behaviour: click() flips the tick before running the base
 * click, so a click handler reads the new state. The box sits at the left edge with the caption
 * beside it, each centred vertically on its own.
 */
#include "platform/ui/check_box.h"

#include "platform/ui/classic_look.h"

namespace ui {
namespace {
constexpr int kBox = 13;
constexpr int kTextLeft = kBox + 4;
}  // namespace

CheckBox::CheckBox(Control* parent, std::string name) : ButtonControl(parent, std::move(name)) {}

void CheckBox::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  invalidate();
}

void CheckBox::click() {
  setChecked(!checked_);
  ButtonControl::click();
}

void CheckBox::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), color());
  const Rect box{0, (height() - kBox) / 2, kBox, kBox};
  // The well turns grey while pushed, and for a disabled box.
  canvas.fillRect(box, down() || !enabled() ? classic::face : classic::window);
  classic::sunkenEdge(canvas, box);
  if (checked_) classic::checkMark(canvas, box, enabled() ? classic::windowText : classic::shadow);
  const Size ext = canvas.textExtent(caption(), font());
  const int textTop = (height() - ext.height) / 2;
  classic::text(canvas, caption(), {kTextLeft, textTop}, font(), enabled());
  // The focus rectangle surrounds the caption, a pixel wider on either side, so a box without a
  // caption shows none.
  if (focused() && !caption().empty())
    classic::focusRect(canvas, {kTextLeft - 1, textTop, ext.width + 2, ext.height});
}

}  // namespace ui
