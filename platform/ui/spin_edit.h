#pragma once
#include <string>

#include "platform/ui/edit.h"
#include "platform/ui/spin_range.h"

namespace ui {

// A number field with up and down arrows. Only digits (and a leading minus
// where the minimum is negative) can be typed; Up and Down step the value, as
// the arrows do (held down, they repeat). Text outside the bounds stays as
// typed until the field loses the focus, and is brought into them then.
class SpinEdit : public Edit {
 public:
  SpinEdit(Control* parent, std::string name);

  // The typed text as a number inside the bounds.
  int value() const;
  void setValue(int v);
  int minValue() const { return range_.min; }
  int maxValue() const { return range_.max; }
  void setMinValue(int v);
  void setMaxValue(int v);
  int increment() const { return increment_; }
  void setIncrement(int v) { increment_ = v; }

 protected:
  void paint(gfx::Canvas& canvas) override;
  Rect textArea() const override;
  bool acceptsChar(char c) const override;
  void mouseDown(MouseButton b, int x, int y) override;
  void mouseMove(int x, int y) override;
  void mouseUp(MouseButton b, int x, int y) override;
  void keyDown(int& key, ShiftState shift) override;
  void focusChanged(bool gained) override;

 private:
  enum class Arrow { None, Up, Down };
  Rect arrowRect(Arrow a) const;
  void step(int direction);
  void repeat();

  SpinRange range_{0, 0};
  int increment_ = 1;
  int last_ = 0;          // the last value the text stood for, kept when the text is no number
  Arrow held_ = Arrow::None;
  bool heldInside_ = false;
  Timer* repeat_ = nullptr;
};

}  // namespace ui
