/*
 * Joins one backend window to a tree of controls. Backend events enter through handle and leave as
 * hook calls: mouse events go to the capturing control or the one under the pointer, keys to the
 * focused control, then to the Tab, Enter and Escape handling and, for a few keys, on to keyPress.
 * Painting runs from the tree into pixels_ and then to the window. The focus, hover, capture and
 * role pointers do not own their controls; forget clears them. Hooks may change this state, so the
 * focus and hover code sets it first and looks again afterwards.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"

namespace ui {

namespace {

backend::WindowStyle windowStyle(FormStyle s) {
  switch (s) {
    case FormStyle::Standard: return backend::WindowStyle::Standard;
    case FormStyle::Popup: return backend::WindowStyle::Popup;
    default: return backend::WindowStyle::Borderless;
  }
}

}  // namespace

Form::Form(Application& app, std::string name, FormStyle style)
    : Control(nullptr, std::move(name)), app_(app), style_(style) {
  // The base version is named because the form's own would use window_, which does not exist until
  // createWindow below.
  Control::setVisible(false);
  // Standard windows wear the classic dialog face; skinned ones paint their own.
  if (style_ != FormStyle::Skinned) setColor(classic::face);
  createWindow();
  app_.formCreated(this);
}

Form::~Form() { app_.formDestroyed(this); }

// Also replaces the window when the style changes, so caption, bounds, owner and size limits are
// all applied again from the form's own fields.
void Form::createWindow() {
  // No size until the form takes its design size, so controls built before that keep their design places.
  const Rect r = width() > 0 && height() > 0 ? bounds() : Rect{0, 0, 1, 1};
  window_ = app_.backend().createWindow({sys::cp1250::toUtf8(caption_), r, windowStyle(style_)});
  if (owner_) window_->setOwner(&owner_->window());
  applySizeLimits();
}

void Form::setStyle(FormStyle style) {
  if (style == style_) return;
  const bool shown = visible();
  if (shown) hide();
  style_ = style;
  createWindow();
  markDirty();
  if (shown) show();
}

void Form::setOwner(Form* owner) {
  owner_ = owner;
  window_->setOwner(owner ? &owner->window() : nullptr);
}

// A form counts as owning itself, and null is owned by none. If A owns B and B owns C, A owns C as
// well.
bool Form::owns(const Form* other) const {
  for (const Form* f = other; f; f = f->owner_)
    if (f == this) return true;
  return false;
}

void Form::setCaption(std::string cp1250) {
  caption_ = std::move(cp1250);
  window_->setTitle(sys::cp1250::toUtf8(caption_));
}

void Form::setBounds(int l, int t, int w, int h) {
  if (w != width() || h != height()) {
    bool resize = true;
    if (onCanResize) onCanResize(w, h, resize);
    // A refusal keeps the old size only; the move to l, t still takes place.
    if (!resize) w = width(), h = height();
  }
  Control::setBounds(l, t, w, h);
  window_->setBounds(bounds());
  applySizeLimits();
  app_.sceneChanged();
}

void Form::applySizeLimits() {
  if (style_ != FormStyle::Standard) return;
  // A standard form keeps its size unless its constraints leave room.
  const Constraints& c = constraints();
  // With minWidth 300, no maxWidth and a width of 400, the window may shrink to 300 but not grow
  // past 400. Unset limits come from the current size, so setBounds has to apply them again after
  // each change.
  const Size min{c.minWidth > 0 ? c.minWidth : width(), c.minHeight > 0 ? c.minHeight : height()};
  const Size max{c.maxWidth > 0 ? c.maxWidth : width(), c.maxHeight > 0 ? c.maxHeight : height()};
  window_->setSizeLimits(min, max);
}

void Form::setVisible(bool v) {
  if (v == visible()) return;
  Control::setVisible(v);
  if (v) {
    if (style_ == FormStyle::Standard && !(focused_ && focused_->canFocus())) setFocus(firstFocusable());
    markDirty();
    // Painted before the window is shown, so it appears with its content. repaint does nothing on
    // a hidden form, hence the base call above comes first.
    repaint();
    window_->show();
    app_.formShown(this);
  } else {
    window_->hide();
    captured_ = nullptr;
    hover(nullptr);
    app_.formHidden(this);
  }
}

void Form::setAlign(Align a) {
  Control::setAlign(a);
  // A form has no parent to fill, so Client takes the screen's work area, once, at this call.
  if (a == Align::Client) setBounds(app_.backend().workArea());
}

void Form::centerOnScreen() {
  const Size s = app_.backend().screenSize();
  setBounds((s.width - width()) / 2, (s.height - height()) / 2, width(), height());
}

// onClose runs while the form is still visible and cannot stop the closing. The form is hidden,
// not destroyed; closing the main form ends the application.
void Form::close() {
  if (onClose) onClose();
  hide();
  if (app_.mainForm() == this) app_.terminate();
}

void Form::setModalResult(ModalResult r) {
  // Stored before close so that onClose can already read it. On a form that is not modal the
  // result is only stored.
  modalResult_ = r;
  if (r != ModalResult::None && app_.isModal(*this)) close();
}

void Form::minimize() { window_->minimize(); }

void Form::beginCaptionDrag() {
  captured_ = nullptr;
  window_->captureMouse(false);
  window_->beginCaptionDrag();
}

void Form::setRole(Control*& role, Control* c) {
  if (role == c) return;
  if (role) role->invalidate();
  role = c;
  if (c) c->invalidate();
}

void Form::setFocus(Control* c) {
  // Focus on the form itself is kept as null; keyTarget turns null back into the form.
  if (c == this) c = nullptr;
  if (focused_ == c) return;
  Control* old = focused_;
  focused_ = c;
  if (old) {
    old->invalidate();
    old->focusChanged(false);
  }
  // The old control's handler may have moved the focus on.
  if (c && focused_ == c) {
    c->invalidate();
    c->focusChanged(true);
  }
}

// Depth first, each control before its own children. A control that is no stop itself is still
// searched for stops inside it.
std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  auto walk = [&](auto&& self, const Control& parent) -> void {
    for (const auto& c : parent.children()) {
      if (c->canFocus() && c->tabStop()) order.push_back(c.get());
      self(self, *c);
    }
  };
  walk(walk, *this);
  return order;
}

Control* Form::firstFocusable() const {
  auto order = tabOrder();
  return order.empty() ? nullptr : order.front();
}

void Form::focusNext(bool backwards) {
  const auto order = tabOrder();
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), focused_);
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  std::ptrdiff_t i = at - order.begin();
  if (at == order.end())
    i = backwards ? n - 1 : 0;
  else
    i = (i + (backwards ? n - 1 : 1)) % n;
  setFocus(order[static_cast<std::size_t>(i)]);
}

namespace {

// True for the ancestor itself and false for a null c, so callers need no null check.
bool within(const Control* c, const Control& ancestor) {
  for (; c; c = c->parent())
    if (c == &ancestor) return true;
  return false;
}

}  // namespace

void Form::controlHidden(Control& c) {
  // A hidden control gives the keyboard back to its form; it keeps a mouse capture.
  if (within(focused_, c)) setFocus(nullptr);
}

// Drops pointers to c or anything inside it without calling focusChanged or mouseLeave, unlike
// controlHidden.
void Form::forget(Control& c) {
  if (within(focused_, c)) focused_ = nullptr;
  if (within(hovered_, c)) hovered_ = nullptr;
  if (within(captured_, c)) captured_ = nullptr;
  if (within(default_, c)) default_ = nullptr;
  if (within(cancel_, c)) cancel_ = nullptr;
}

void Form::releaseInput() {
  if (captured_) {
    captured_ = nullptr;
    window_->captureMouse(false);
  }
  hover(nullptr);
}

void Form::pointerLeft() {
  if (!captured_) hover(nullptr);
}

void Form::repaint() {
  if (!visible()) return;
  Rect area = dirty_ ? dirtyArea_.intersect(clientRect()) : clientRect();
  // Cleared before painting, so an area marked while painting is kept for the next repaint.
  dirty_ = false;
  dirtyArea_ = {};
  // The pixels are the window's own: design pixels times its density.
  const double scale = window_->scale();
  const gfx::Rect device = gfx::toDevice(clientRect(), scale);
  // A new size or density makes the old pixels useless, so everything is painted: a 400 x 300 form
  // at scale 1.5 needs 600 x 450 pixels.
  if (pixels_.width() != device.width || pixels_.height() != device.height) {
    pixels_.resize(device.width, device.height);
    area = clientRect();
  }
  if (area.empty()) return;
  // Only the changed part is painted and shown; the rest of the pixels stand.
  const gfx::Rect changed = gfx::toDevice(area, scale);
  gfx::Canvas canvas(pixels_, app_.fonts(), changed, scale);
  canvas.fillRect(clientRect(), color());
  paintTree(canvas, clientRect());
  window_->present(pixels_, key_, changed);
}

void Form::handle(const backend::Event& e) {
  using backend::EventType;
  switch (e.type) {
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp:
      shift_ = e.modifiers;
      mouse(e);
      break;
    case EventType::MouseLeave:
      if (!captured_) hover(nullptr);
      break;
    case EventType::Text: {
      // One text event may hold several characters; each becomes its own key press.
      for (char c : sys::cp1250::fromUtf8(e.text)) routeKeyPress(c);
      break;
    }
    case EventType::KeyDown: routeKeyDown(e); break;
    case EventType::KeyUp: {
      shift_ = e.modifiers;
      int key = e.key;
      keyTarget().keyUp(key, e.modifiers);
      break;
    }
    case EventType::CloseRequest:
      // Closing a modal form from its window counts as Cancel, unless a result is already set. It
      // is set before close so onClose sees it.
      if (modalResult_ == ModalResult::None && app_.isModal(*this)) modalResult_ = ModalResult::Cancel;
      close();
      break;
    // The window has moved already, so the position is only recorded; setBounds would send it back
    // to the window.
    case EventType::Moved: Control::place({e.x, e.y, width(), height()}); break;
    case EventType::Exposed: markDirty(); break;
    default: break;
  }
}

Control& Form::keyTarget() {
  if (focused_ && focused_->canFocus()) return *focused_;
  return *this;
}

void Form::routeKeyDown(const backend::Event& e) {
  shift_ = e.modifiers;
  int key = e.key;
  keyTarget().keyDown(key, e.modifiers);
  // The control's hook comes first and may change the key or take it with 0. Enter that activates
  // the default control therefore never arrives as a key press.
  if (key == 0 || dialogKey(key, e.modifiers)) return;
  // The keys that type a control character, as the desktop's message translation does.
  if (key == key::Escape || key == key::Enter || key == key::Backspace) routeKeyPress(static_cast<char>(key));
}

bool Form::dialogKey(int key, ShiftState shift) {
  if (key == key::Tab && !shift.ctrl && !shift.alt && firstFocusable()) {
    focusNext(shift.shift);
    return true;
  }
  Control* role = key == key::Enter ? default_ : key == key::Escape ? cancel_ : nullptr;
  // A hidden or disabled role control leaves the key unhandled, so it goes on to keyPress.
  if (!role || !role->showing() || !role->enabled()) return false;
  role->activate();
  return true;
}

void Form::routeKeyPress(char key) { keyTarget().keyPress(key); }

void Form::hover(Control* c) {
  if (c == hovered_) return;
  Control* old = hovered_;
  hovered_ = c;
  if (old) old->mouseLeave();
  // mouseLeave may have changed the hover; c is then not entered.
  if (c && hovered_ == c) c->mouseEnter();
}

void Form::moveTo(Control& c, Point p) {
  const Point o = c.formOrigin();
  c.mouseMove(p.x - o.x, p.y - o.y);
}

void Form::pointerRestsAt(Point p) {
  if (captured_ || !visible()) return;
  Control* under = controlAt(p);
  // Nothing is sent while the same control stays under the pointer, so repeated calls are
  // harmless.
  if (under == hovered_) return;
  hover(under);
  moveTo(*under, p);
}

void Form::mouse(const backend::Event& e) {
  using backend::EventType;
  const Point p{e.x, e.y};
  // The hover follows the pointer even during a capture, while the move itself still goes to the
  // capturing control.
  if (e.type == EventType::MouseMove) hover(controlAt(p));
  Control* target = captured_ ? captured_ : controlAt(p);
  const Point o = target->formOrigin();
  const int x = p.x - o.x, y = p.y - o.y;
  switch (e.type) {
    case EventType::MouseMove: target->mouseMove(x, y); break;
    case EventType::MouseDown:
      captured_ = target;
      window_->captureMouse(true);
      if (target->canFocus()) setFocus(target);
      if (e.clicks == 2) target->dblClick();
      // dblClick or a focus handler may have ended the capture, by hiding the form or starting a
      // caption drag; the press is then not delivered.
      if (captured_ == target) target->mouseDown(e.button, x, y);
      break;
    case EventType::MouseUp: {
      captured_ = nullptr;
      window_->captureMouse(false);
      // Taken before the handlers can move the form. With the form at 100, 50 and the pointer at
      // 20, 10 this is 120, 60; if the form moves to 0, 0, the pointer is then at 120, 60 inside
      // it.
      const Point onScreen{left() + p.x, top() + p.y};
      target->mouseUp(e.button, x, y);
      Control* under = controlAt(p);
      // A click needs the release over the control that had the press, checked after mouseUp
      // because that hook may hide or move it.
      if (under == target && target->showing() && e.button == MouseButton::Left) target->click();
      // The control now under the pointer learns where the pointer is; the
      // handlers above may have moved or hidden controls, or the window itself
      // (filling the screen), so look again where the pointer now is.
      if (!visible()) break;
      const Point now{onScreen.x - left(), onScreen.y - top()};
      under = controlAt(now);
      hover(under);
      moveTo(*under, now);
      break;
    }
    default: break;
  }
}

}  // namespace ui
