#include "platform/ui/button.h"

#include "platform/ui/classic_look.h"

namespace ui {

Button::Button(Control* parent, std::string name) : ButtonControl(parent, std::move(name)) {
  setColor(classic::face);
}

void Button::setDefault(bool on) {
  if (Form* f = form()) {
    if (on)
      f->setDefaultControl(this);
    else if (f->defaultControl() == this)
      f->setDefaultControl(nullptr);
  }
  invalidate();
}

bool Button::isDefault() const {
  const Control* root = this;
  while (root->parent()) root = root->parent();
  const auto* f = dynamic_cast<const Form*>(root);
  return f && f->defaultControl() == this;
}

void Button::setCancel(bool on) {
  if (Form* f = form()) {
    if (on)
      f->setCancelControl(this);
    else if (f->cancelControl() == this)
      f->setCancelControl(nullptr);
  }
}

bool Button::isCancel() const {
  const Control* root = this;
  while (root->parent()) root = root->parent();
  const auto* f = dynamic_cast<const Form*>(root);
  return f && f->cancelControl() == this;
}

void Button::click() {
  ButtonControl::click();
  if (modalResult_ != ModalResult::None)
    if (Form* f = form()) f->setModalResult(modalResult_);
}

void Button::keyDown(int& key, ShiftState shift) {
  ButtonControl::keyDown(key, shift);
  if (key == key::Enter) {
    key = 0;
    click();
  }
}

bool Button::showsAsDefault() {
  if (focused()) return true;
  Form* f = form();
  return f && f->defaultControl() == this && !dynamic_cast<Button*>(f->focused());
}

void Button::paint(gfx::Canvas& canvas) {
  Rect r = clientRect();
  canvas.fillRect(r, color());
  if (showsAsDefault()) {
    classic::outline(canvas, r, classic::windowText);
    r = {r.left + 1, r.top + 1, r.width - 2, r.height - 2};
  }
  const bool pushed = down();
  if (pushed)
    classic::pushedEdge(canvas, r);
  else
    classic::raisedEdge(canvas, r);
  const Size ext = canvas.textExtent(caption(), font());
  const int shift = pushed ? 1 : 0;
  const Point at{(width() - ext.width) / 2 + shift, (height() - ext.height) / 2 + shift};
  classic::text(canvas, caption(), at, font(), enabled());
  if (focused()) classic::focusRect(canvas, {4, 4, width() - 8, height() - 8});
}

}  // namespace ui
