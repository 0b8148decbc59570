/*
 * Paints a background, an etched frame and a caption that interrupts the frame's top line.
 */
#include "platform/ui/group_box.h"

#include "platform/ui/classic_look.h"

namespace ui {

GroupBox::GroupBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
  setFont(classic::dialogFont());
}

void GroupBox::setCaption(std::string cp1250) {
  caption_ = std::move(cp1250);
  invalidate();
}

void GroupBox::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), color());
  // An empty caption is measured as "X", so the frame's top line stays at the same height with or
  // without text.
  const Size ext = canvas.textExtent(caption_.empty() ? std::string("X") : caption_, font());
  // The frame's top line runs through the middle of the caption.
  const int top = ext.height / 2;
  classic::etchedFrame(canvas, {0, top, width(), height() - top});
  if (caption_.empty()) return;
  // Erases the line behind the caption, two pixels beyond the text on either side.
  canvas.fillRect({6, 0, ext.width + 4, ext.height}, color());
  classic::text(canvas, caption_, {8, 0}, font(), enabled());
}

}  // namespace ui
