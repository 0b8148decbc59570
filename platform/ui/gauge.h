#pragma once
#include "platform/ui/control.h"

namespace ui {

// A horizontal progress bar: the done part in the fore colour, the rest in the
// back colour, and the percentage in bold across the middle, drawn over each
// part in the other part's colour, or in white or black where that colour
// would not stand out (see percentInk), so it reads everywhere.
class Gauge : public Control {
 public:
  Gauge(Control* parent, std::string name);

  int minValue() const { return min_; }
  int maxValue() const { return max_; }
  int progress() const { return progress_; }
  void setMinValue(int v) { min_ = v, invalidate(); }
  void setMaxValue(int v) { max_ = v, invalidate(); }
  void setProgress(int v);
  void addProgress(int by) { setProgress(progress_ + by); }
  // Whole percent done, rounded down.
  int percentDone() const;

  gfx::Color foreColor() const { return fore_; }
  gfx::Color backColor() const { return back_; }
  void setForeColor(gfx::Color c) { fore_ = c, invalidate(); }
  void setBackColor(gfx::Color c) { back_ = c, invalidate(); }
  void setShowText(bool on) { showText_ = on, invalidate(); }
  // A one-pixel black frame around the bar.
  void setBorder(bool on) { border_ = on, invalidate(); }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  int min_ = 0, max_ = 100, progress_ = 0;
  gfx::Color fore_ = gfx::colors::black;
  gfx::Color back_ = gfx::colors::white;
  bool showText_ = true;
  bool border_ = true;
};

}  // namespace ui
