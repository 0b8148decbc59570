/*
 * A push button whose default and cancel roles are stored in the form, not here: the setters write
 * the form's pointer and the getters compare against it, so a form has one holder per role. Mouse,
 * Space and Enter all end in click(), which runs the shared click first and then hands the
 * button's own result to the form.
 */
#include "platform/ui/button.h"

#include "platform/ui/classic_look.h"

namespace ui {

Button::Button(Control* parent, std::string name) : ButtonControl(parent, std::move(name)) {
  setColor(classic::face);
}

namespace {

// Climbs to the topmost parent; null when that is not a form, and the button then has neither
// role.
const Form* formOf(const Control& c) {
  const Control* root = &c;
  while (root->parent()) root = root->parent();
  return dynamic_cast<const Form*>(root);
}

// Takes or gives up one of the form's two roles (default or cancel control).
void takeRole(Button& b, bool on, Control* (Form::*holder)() const, void (Form::*assign)(Control*)) {
  Form* f = b.form();
  if (!f) return;
  // Giving up a role clears it only if this button holds it: setDefault(false) on B leaves A the
  // default.
  if (on)
    (f->*assign)(&b);
  else if ((f->*holder)() == &b)
    (f->*assign)(nullptr);
}

}  // namespace

void Button::setDefault(bool on) { takeRole(*this, on, &Form::defaultControl, &Form::setDefaultControl); }
void Button::setCancel(bool on) { takeRole(*this, on, &Form::cancelControl, &Form::setCancelControl); }

bool Button::isDefault() const {
  const Form* f = formOf(*this);
  return f && f->defaultControl() == this;
}

bool Button::isCancel() const {
  const Form* f = formOf(*this);
  return f && f->cancelControl() == this;
}

void Button::click() {
  ButtonControl::click();
  // Read after the base click, so a change made to the button's result during the click already
  // counts.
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
  // A focused check box or edit field is no Button, so the default keeps its outline then.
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
