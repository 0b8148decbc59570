#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/keys.h"

namespace ui {

using gfx::Point;
using gfx::Rect;
using gfx::Size;
using backend::MouseButton;

class Application;
class Form;
class Timer;

enum class Align { None, Top, Bottom, Left, Right, Client };

// Which parent edges a control keeps its distance to when the parent is resized.
// Left and right: stretch; right only: keep the right distance; neither: keep the
// centre at the same fraction of the parent's width (likewise vertically).
struct Anchors {
  bool left = true, top = true, right = false, bottom = false;
};

struct Constraints {
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
};

// The base of every control. A parent owns its children; graphic controls are
// painted by their parent in creation order and every windowed child lies above them.
class Control {
 public:
  Control(Control* parent, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Creates a child owned by this control: T(Control* parent, args...).
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  Timer& addTimer(std::string name, int interval, bool enabled);
  // One of this control's own timers by name; null when absent.
  Timer* timer(std::string_view name);

  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  Form* form();
  Application& application();
  const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
  // A direct or deeper child by name (the first found, depth first); null when absent.
  Control* find(std::string_view name);

  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  Rect bounds() const { return bounds_; }
  Rect clientRect() const { return {0, 0, bounds_.width, bounds_.height}; }
  // Moves and sizes the control as a program would; this is also the position its anchors keep.
  virtual void setBounds(int left, int top, int width, int height);
  void setBounds(const Rect& r) { setBounds(r.left, r.top, r.width, r.height); }
  void setLeft(int v) { setBounds(v, top(), width(), height()); }
  void setTop(int v) { setBounds(left(), v, width(), height()); }
  void setWidth(int v) { setBounds(left(), top(), v, height()); }
  void setHeight(int v) { setBounds(left(), top(), width(), v); }
  // Position in the coordinates of the form.
  Point formOrigin() const;

  bool visible() const { return visible_; }
  virtual void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Visible itself and every parent up to its form.
  bool showing() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);

  Align align() const { return align_; }
  virtual void setAlign(Align a);
  Anchors anchors() const { return anchors_; }
  void setAnchors(Anchors a) { anchors_ = a; }
  const Constraints& constraints() const { return constraints_; }
  void setConstraints(Constraints c);

  gfx::Color color() const;
  void setColor(gfx::Color c);
  bool parentColor() const { return parentColor_; }
  const gfx::Font& font() const { return font_; }
  virtual void setFont(const gfx::Font& f);

  virtual bool windowed() const { return false; }
  // Sized by its picture or text: it keeps that size whatever its anchors say.
  virtual bool autoSized() const { return false; }
  // Takes the keyboard focus when clicked or tabbed to.
  virtual bool focusable() const { return false; }
  // Whether Tab and Shift+Tab stop at this control (when it is focusable).
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool on) { tabStop_ = on; }
  // Focusable, showing, and enabled together with every parent.
  bool canFocus() const;
  bool focused() const;
  // Gives this control the keyboard focus of its form.
  void setFocus();

  // Events, bound by the screens to their named handlers.
  std::function<void(int x, int y)> onMouseMove;
  std::function<void(MouseButton, int x, int y)> onMouseDown;
  std::function<void(MouseButton, int x, int y)> onMouseUp;
  std::function<void()> onMouseEnter;
  std::function<void()> onMouseLeave;
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int& key, ShiftState)> onKeyDown;
  std::function<void(char& key)> onKeyPress;
  std::function<void(int& key)> onKeyUp;
  std::function<void()> onEnter;  // took the keyboard focus
  std::function<void()> onExit;   // lost it

  // Marks the control's area to be painted again.
  void invalidate();
  // Marks a part of the control (own coordinates) to be painted again.
  void invalidate(const Rect& part);
  void paintTree(gfx::Canvas& canvas, const Rect& area);
  // The topmost visible, enabled control at `p` (own coordinates): a child or this.
  Control* controlAt(Point p);

 protected:
  // The form delivers every event through these hooks. Each default calls the
  // bound handler, so a control adds its own behaviour by overriding a hook and
  // calling the base where the handler belongs. Positions are in the control's
  // own coordinates. A key hook that handled its key sets it to 0.
  virtual void mouseDown(MouseButton b, int x, int y) { if (onMouseDown) onMouseDown(b, x, y); }
  virtual void mouseUp(MouseButton b, int x, int y) { if (onMouseUp) onMouseUp(b, x, y); }
  virtual void mouseMove(int x, int y) { if (onMouseMove) onMouseMove(x, y); }
  virtual void mouseEnter() { if (onMouseEnter) onMouseEnter(); }
  virtual void mouseLeave() { if (onMouseLeave) onMouseLeave(); }
  // A left press and release on this control.
  virtual void click() { if (onClick) onClick(); }
  virtual void dblClick() { if (onDblClick) onDblClick(); }
  virtual void keyDown(int& key, ShiftState shift) { if (onKeyDown) onKeyDown(key, shift); }
  virtual void keyPress(char& key) { if (onKeyPress) onKeyPress(key); }
  virtual void keyUp(int& key, ShiftState) { if (onKeyUp) onKeyUp(key); }
  virtual void focusChanged(bool gained) {
    if (gained && onEnter) onEnter();
    if (!gained && onExit) onExit();
  }
  // Enter with this as its form's default control, or Escape as its cancel control.
  virtual void activate() { click(); }

  virtual void paint(gfx::Canvas&) {}
  // The size changed: lays out the children.
  virtual void resized(Size oldSize);
  // Sets bounds without recording them as the anchored position (layout does this).
  void place(const Rect& r);
  Rect constrain(Rect r) const;
  void realign();

 private:
  void adopt(std::unique_ptr<Control> child);
  void followAnchors(Size oldParent, Size newParent);
  friend class Form;

  Control* parent_;
  std::string name_;
  Rect bounds_;
  Rect anchorRect_;     // the position its anchors keep, with
  Size anchorParent_;   // the parent's size at that time
  bool visible_ = true;
  bool enabled_ = true;
  Align align_ = Align::None;
  Anchors anchors_;
  Constraints constraints_;
  gfx::Color color_ = gfx::colors::btnFace;
  bool parentColor_ = true;
  bool tabStop_ = true;
  gfx::Font font_;
  std::vector<std::unique_ptr<Control>> children_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace ui
