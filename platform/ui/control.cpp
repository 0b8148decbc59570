/*
 * Lays out, paints and hit-tests a tree of controls whose bounds are relative to their parents.
 * Both setBounds and the layout go through place, which clamps the rectangle, marks the old and
 * new areas dirty and, if the size changed, calls resized. That moves the children by their
 * anchors and then docks the aligned ones, so a size change runs down the tree. Repaint and focus
 * requests go the other way, up the parent links to the Form at the root.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace ui {

Control::Control(Control* parent, std::string name) : parent_(parent), name_(std::move(name)) {
  // The font is copied once, so a later change of the parent's font_ does not reach this control,
  // whereas color() looks the parent's colour up when asked.
  if (parent_) font_ = parent_->font_;
}

// When the root's own ~Control is what destroys this child, the root's Form part is already gone,
// the cast in form() gives null and forget is skipped.
Control::~Control() {
  // The form forgets a control that goes before it (its focus, hover or capture).
  if (parent_)
    if (Form* f = form()) f->forget(*this);
}

void Control::adopt(std::unique_ptr<Control> child) {
  child->anchorRect_ = child->bounds_;
  child->anchorParent_ = bounds_.size();
  children_.push_back(std::move(child));
  invalidate();
}

Timer& Control::addTimer(std::string name, int interval, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(application(), std::move(name), interval, enabled));
  return *timers_.back();
}

Timer* Control::timer(std::string_view name) {
  for (auto& t : timers_)
    if (t->name() == name) return t.get();
  return nullptr;
}

Form* Control::form() {
  Control* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<Form*>(c);
}

Application& Control::application() { return form()->app(); }

Control* Control::find(std::string_view name) {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Control* deeper = c->find(name)) return deeper;
  }
  return nullptr;
}

// A maximum of 0 means no limit. The minimum is applied last and so wins a conflict: width 90 with
// maximum 80 and minimum 100 becomes 80, then 100.
Rect Control::constrain(Rect r) const {
  const auto& c = constraints_;
  if (c.maxWidth > 0) r.width = std::min(r.width, c.maxWidth);
  if (c.maxHeight > 0) r.height = std::min(r.height, c.maxHeight);
  r.width = std::max(r.width, c.minWidth);
  r.height = std::max(r.height, c.minHeight);
  return r;
}

void Control::setBounds(int l, int t, int w, int h) {
  place({l, t, w, h});
  // Taken from bounds_ and not from the arguments, because place may have clamped them.
  anchorRect_ = bounds_;
  if (parent_) anchorParent_ = parent_->bounds_.size();
  if (parent_ && align_ != Align::None) parent_->realign();
}

void Control::place(const Rect& requested) {
  Rect r = constrain(requested);
  if (r == bounds_) return;
  const Size old = bounds_.size();
  const bool moved = r.left != bounds_.left || r.top != bounds_.top;
  if (moved || !(r.size() == old)) {
    if (parent_) parent_->invalidate(bounds_);  // where it was
    bounds_ = r;
    // Works out the dirty area from bounds_, so it has to follow the assignment, just as the
    // vacated area had to be marked before it.
    invalidate();
  }
  if (!(r.size() == old)) resized(old);
}

void Control::resized(Size oldSize) {
  for (auto& c : children_)
    if (c->align_ == Align::None) c->followAnchors(oldSize, bounds_.size());
  realign();
}

void Control::followAnchors(Size, Size p) {
  if (anchorParent_.width == 0 && anchorParent_.height == 0) {
    // Placed while the parent had no size yet (a screen builds its controls
    // before it takes its design size): that design size is the reference.
    anchorParent_ = p;
    return;
  }
  // Starting from the recorded reference keeps rounding from building up over many resizes. For
  // left 10 and width 50 in a parent going from 200 to 300 wide, both anchors give width 150,
  // right alone gives left 110, and neither puts the centre at 52.5 and so left at 28.
  const Rect o = anchorRect_;
  const Size op = anchorParent_;
  Rect r = bounds_;
  if (anchors_.left && anchors_.right) {
    r.left = o.left, r.width = o.width + (p.width - op.width);
  } else if (anchors_.right) {
    r.left = o.left + (p.width - op.width);
  } else if (!anchors_.left && op.width > 0) {
    r.left = static_cast<int>(std::lround((o.left + o.width / 2.0) * p.width / op.width - r.width / 2.0));
  }
  if (anchors_.top && anchors_.bottom) {
    r.top = o.top, r.height = o.height + (p.height - op.height);
  } else if (anchors_.bottom) {
    r.top = o.top + (p.height - op.height);
  } else if (!anchors_.top && op.height > 0) {
    r.top = static_cast<int>(std::lround((o.top + o.height / 2.0) * p.height / op.height - r.height / 2.0));
  }
  // The new left and top stand; only the stretch is undone.
  if (autoSized()) r.width = bounds_.width, r.height = bounds_.height;
  place(r);
}

// A docked child takes a strip off the space still left, so the order decides who gets the
// corners. In 400 x 300, a Top child 30 high spans the full width, a Left child 100 wide then gets
// height 270, and Client gets 300 x 270 at (100, 30). Strips are measured after place, so
// constraints count.
void Control::realign() {
  Rect space = clientRect();
  auto each = [&](Align which, auto&& fit) {
    for (auto& c : children_)
      if (c->align_ == which && c->visible_) fit(*c);
  };
  each(Align::Top, [&](Control& c) {
    c.place({space.left, space.top, space.width, c.height()});
    space.top += c.height(), space.height -= c.height();
  });
  each(Align::Bottom, [&](Control& c) {
    c.place({space.left, space.bottom() - c.height(), space.width, c.height()});
    space.height -= c.height();
  });
  each(Align::Left, [&](Control& c) {
    c.place({space.left, space.top, c.width(), space.height});
    space.left += c.width(), space.width -= c.width();
  });
  each(Align::Right, [&](Control& c) {
    c.place({space.right() - c.width(), space.top, c.width(), space.height});
    space.width -= c.width();
  });
  each(Align::Client, [&](Control& c) { c.place(space); });
}

Point Control::formOrigin() const {
  Point p;
  for (const Control* c = this; c->parent_; c = c->parent_) p.x += c->bounds_.left, p.y += c->bounds_.top;
  return p;
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (parent_) {
    parent_->invalidate(bounds_);
    if (align_ != Align::None) parent_->realign();
  }
  if (Form* f = form(); f && f != this) {
    if (!v) f->controlHidden(*this);
    f->app().sceneChanged();
  }
}

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  invalidate();
  if (Form* f = form(); f && f != this) f->app().sceneChanged();
}

bool Control::canFocus() const {
  if (!focusable() || !showing()) return false;
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

bool Control::focused() const {
  const Control* root = this;
  while (root->parent_) root = root->parent_;
  const Form* f = dynamic_cast<const Form*>(root);
  return f && f->focused() == this;
}

void Control::setFocus() {
  if (Form* f = form()) f->setFocus(this);
}

void Control::setAlign(Align a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->realign();
}

void Control::setConstraints(Constraints c) {
  constraints_ = c;
  place(bounds_);
}

gfx::Color Control::color() const {
  const Control* c = this;
  while (c->parentColor_ && c->parent_) c = c->parent_;
  return c->color_;
}

void Control::setColor(gfx::Color c) {
  color_ = c;
  parentColor_ = false;
  invalidate();
}

void Control::setFont(const gfx::Font& f) {
  font_ = f;
  invalidate();
}

void Control::invalidate() { invalidate(clientRect()); }

void Control::invalidate(const Rect& part) {
  if (Form* f = form()) {
    const Point o = formOrigin();
    f->markDirty(part.offset(o.x, o.y));
  }
}

void Control::paintTree(gfx::Canvas& canvas, const Rect& area) {
  if (!visible_) return;
  canvas.push(area);
  if (!canvas.clippedAway()) {
    paint(canvas);
    for (int pass = 0; pass < 2; ++pass)
      for (auto& c : children_)
        if (c->windowed() == (pass == 1)) c->paintTree(canvas, c->bounds_);
  }
  canvas.pop();
}

Control* Control::controlAt(Point p) {
  // Searches in the reverse of the painting order, so the first hit is the one on top. A disabled
  // child is passed over and the point falls to what lies beneath it, in the end to this control.
  for (int pass = 0; pass < 2; ++pass)
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control& c = **it;
      if (c.windowed() != (pass == 0) || !c.visible_ || !c.enabled_ || !c.bounds_.contains(p)) continue;
      return c.controlAt({p.x - c.bounds_.left, p.y - c.bounds_.top});
    }
  return this;
}

}  // namespace ui
