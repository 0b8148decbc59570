#include "platform/ui/form.h"

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace ui {

Form::Form(Application& app, std::string name) : Control(nullptr, std::move(name)), app_(app) {
  Control::setVisible(false);
  // No size until the form takes its design size, so controls built before that keep their design places.
  window_ = app_.backend().createWindow({"", {0, 0, 1, 1}, true});
  app_.formCreated(this);
}

Form::~Form() { app_.formDestroyed(this); }

void Form::setCaption(std::string cp1250) {
  caption_ = std::move(cp1250);
  window_->setTitle(sys::cp1250::toUtf8(caption_));
}

void Form::setBounds(int l, int t, int w, int h) {
  if (w != width() || h != height()) {
    bool resize = true;
    if (onCanResize) onCanResize(w, h, resize);
    if (!resize) w = width(), h = height();
  }
  Control::setBounds(l, t, w, h);
  window_->setBounds(bounds());
}

void Form::setVisible(bool v) {
  if (v == visible()) return;
  Control::setVisible(v);
  if (v) {
    markDirty();
    repaint();
    window_->show();
  } else {
    window_->hide();
    captured_ = nullptr;
  }
}

void Form::setAlign(Align a) {
  Control::setAlign(a);
  if (a == Align::Client) setBounds(app_.backend().workArea());
}

void Form::centerOnScreen() {
  const Size s = app_.backend().screenSize();
  setBounds((s.width - width()) / 2, (s.height - height()) / 2, width(), height());
}

void Form::close() {
  if (onClose) onClose();
  hide();
  if (app_.mainForm() == this) app_.terminate();
}

void Form::minimize() { window_->minimize(); }

void Form::beginCaptionDrag() {
  captured_ = nullptr;
  window_->captureMouse(false);
  window_->beginCaptionDrag();
}

void Form::setFocus(Control* c) {
  if (focused_ == c) return;
  if (focused_) focused_->invalidate();
  focused_ = c;
  if (c) c->invalidate();
}

void Form::controlHidden(Control& c) {
  // A hidden control gives the keyboard back to its form; it keeps a mouse capture.
  for (Control* f = focused_; f; f = f->parent())
    if (f == &c) {
      setFocus(nullptr);
      break;
    }
}

void Form::repaint() {
  if (!visible()) return;
  dirty_ = false;
  if (pixels_.width() != width() || pixels_.height() != height()) pixels_.resize(width(), height());
  gfx::Canvas canvas(pixels_, app_.fonts());
  canvas.fillRect(clientRect(), color());
  paintTree(canvas, clientRect());
  window_->present(pixels_, key_);
}

void Form::handle(const backend::Event& e) {
  using backend::EventType;
  switch (e.type) {
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp: mouse(e); break;
    case EventType::Text: {
      for (char c : sys::cp1250::fromUtf8(e.text)) keyPress(c);
      break;
    }
    case EventType::KeyDown:
      // The keys that type a control character, as the desktop's message translation does.
      if (e.key == 27 || e.key == 13 || e.key == 8) keyPress(static_cast<char>(e.key));
      break;
    case EventType::KeyUp: {
      int key = e.key;
      Control* target = focused_ ? focused_ : this;
      if (target->onKeyUp) target->onKeyUp(key);
      break;
    }
    case EventType::CloseRequest: close(); break;
    case EventType::Moved: Control::place({e.x, e.y, width(), height()}); break;
    default: break;
  }
}

void Form::keyPress(char key) {
  Control* target = focused_ ? focused_ : this;
  if (target->onKeyPress) target->onKeyPress(key);
  if (key != 0) target->keyPressed(key);
}

void Form::mouse(const backend::Event& e) {
  using backend::EventType;
  const Point p{e.x, e.y};
  Control* target = captured_ ? captured_ : controlAt(p);
  const Point o = target->formOrigin();
  const int x = p.x - o.x, y = p.y - o.y;
  switch (e.type) {
    case EventType::MouseMove:
      if (target->onMouseMove) target->onMouseMove(x, y);
      break;
    case EventType::MouseDown:
      captured_ = target;
      window_->captureMouse(true);
      if (target->focusable() && target->enabled()) setFocus(target);
      if (e.clicks == 2 && target->onDblClick) target->onDblClick();
      if (captured_ == target && target->onMouseDown) target->onMouseDown(e.button, x, y);
      break;
    case EventType::MouseUp: {
      captured_ = nullptr;
      window_->captureMouse(false);
      if (target->onMouseUp) target->onMouseUp(e.button, x, y);
      Control* under = controlAt(p);
      if (under == target && target->showing() && target->onClick && e.button == MouseButton::Left) target->onClick();
      // The control now under the pointer learns where the pointer is; the
      // handlers above may have moved or hidden controls, so look again.
      under = controlAt(p);
      const Point uo = under->formOrigin();
      if (under->onMouseMove) under->onMouseMove(p.x - uo.x, p.y - uo.y);
      break;
    }
    default: break;
  }
}

}  // namespace ui
