/*
 * Draws a single caption and, while auto-size is on, resizes the control to the measured text
 * whenever the caption, font or auto-size setting changes.
 */
#include "platform/ui/label.h"

#include "platform/ui/application.h"

namespace ui {

Label::Label(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Label::setCaption(std::string cp1250) {
  if (cp1250 == caption_) return;
  caption_ = std::move(cp1250);
  fitText();
  invalidate();
}

void Label::setFont(const gfx::Font& f) {
  Control::setFont(f);
  fitText();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  fitText();
}

void Label::fitText() {
  // Without a form the label is not measured and keeps its bounds until a later call finds one.
  if (!autoSize_ || !form()) return;
  const Size s = application().fonts().measure(caption_, font());
  setBounds(left(), top(), s.width, s.height);
}

void Label::paint(gfx::Canvas& canvas) {
  if (!transparent_) canvas.fillRect(clientRect(), color());
  if (caption_.empty()) return;
  int x = 0;
  if (alignment_ != TextAlign::Left) {
    const int w = canvas.textExtent(caption_, font()).width;
    // Text wider than the label gets a negative x, so centred text overflows on both sides and
    // right-aligned text on the left.
    x = alignment_ == TextAlign::Center ? (width() - w) / 2 : width() - w;
  }
  canvas.drawText(caption_, {x, 0}, font());
}

}  // namespace ui
