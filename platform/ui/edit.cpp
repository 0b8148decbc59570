#include "platform/ui/edit.h"

#include "platform/ui/form.h"

namespace ui {

Edit::Edit(Control* parent, std::string name) : Control(parent, std::move(name)) {
  setColor(gfx::colors::white);
}

void Edit::setText(std::string cp1250) {
  if (cp1250 == text_) return;
  text_ = std::move(cp1250);
  invalidate();
}

void Edit::keyPress(char& key) {
  Control::keyPress(key);
  if (key == 0 || readOnly_ || !enabled()) return;
  const auto c = static_cast<unsigned char>(key);
  if (c == 8) {
    if (!text_.empty()) setText(text_.substr(0, text_.size() - 1));
  } else if (c >= 32 && (maxLength_ == 0 || static_cast<int>(text_.size()) < maxLength_)) {
    setText(text_ + key);
  }
}

void Edit::paint(gfx::Canvas& canvas) {
  canvas.fillRect(clientRect(), color());
  int inset = 0;
  if (border_) {
    // A sunken single border, as text boxes have on the desktop.
    canvas.fillRect({0, 0, width(), 1}, gfx::Color(128, 128, 128));
    canvas.fillRect({0, 0, 1, height()}, gfx::Color(128, 128, 128));
    canvas.fillRect({0, height() - 1, width(), 1}, gfx::Color(240, 240, 240));
    canvas.fillRect({width() - 1, 0, 1, height()}, gfx::Color(240, 240, 240));
    inset = 3;
  }
  gfx::Font f = font();
  if (!enabled()) f.color = gfx::colors::grayText;
  const Size ext = canvas.textExtent(text_, f);
  int x = inset;
  if (alignment_ == TextAlign::Center) x = (width() - ext.width) / 2;
  if (alignment_ == TextAlign::Right) x = width() - inset - ext.width;
  canvas.push({0, 0, width(), height()});
  canvas.drawText(text_, {x, (height() - ext.height) / 2}, f);
  if (form() && form()->focused() == this && !readOnly_ && enabled())
    canvas.fillRect({x + ext.width + 1, (height() - ext.height) / 2 + 2, 1, ext.height - 4}, gfx::colors::black);
  canvas.pop();
}

}  // namespace ui
