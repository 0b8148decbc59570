#pragma once
#include "platform/gfx/canvas.h"
#include "platform/ui/control.h"

namespace ui {

// A rectangle, circle or ellipse with a pen and a brush; also the game's thin border lines.
class Shape : public Control {
 public:
  Shape(Control* parent, std::string name) : Control(parent, std::move(name)) {}

  void setKind(gfx::ShapeKind k) { kind_ = k, invalidate(); }
  void setPen(gfx::Pen p) { pen_ = p, invalidate(); }
  void setBrush(gfx::Brush b) { brush_ = b, invalidate(); }
  gfx::ShapeKind kind() const { return kind_; }
  const gfx::Pen& pen() const { return pen_; }
  const gfx::Brush& brush() const { return brush_; }

 protected:
  void paint(gfx::Canvas& canvas) override { canvas.drawShape(kind_, clientRect(), pen_, brush_); }

 private:
  gfx::ShapeKind kind_ = gfx::ShapeKind::Rectangle;
  gfx::Pen pen_;
  gfx::Brush brush_;
};

}  // namespace ui
