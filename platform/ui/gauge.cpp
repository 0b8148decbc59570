/*
 * Paints a progress bar as two adjoining rectangles and prints the percentage once per rectangle,
 * clipped to it, so a digit can change colour in its middle where the fill ends. Progress is
 * stored as given, even outside the bounds; the gauge_scale functions clamp it each time the
 * percentage or the fill is worked out.
 */
#include "platform/ui/gauge.h"

#include <string>

#include "platform/ui/classic_look.h"
#include "platform/ui/gauge_scale.h"

namespace ui {

Gauge::Gauge(Control* parent, std::string name) : Control(parent, std::move(name)) {
  gfx::Font f = classic::dialogFont();
  f.bold = true;
  setFont(f);
}

void Gauge::setProgress(int v) {
  if (v == progress_) return;
  progress_ = v;
  invalidate();
}

int Gauge::percentDone() const { return ui::percentDone(min_, max_, progress_); }

void Gauge::paint(gfx::Canvas& canvas) {
  Rect bar = clientRect();
  if (border_) {
    classic::outline(canvas, bar, gfx::colors::black);
    bar = {1, 1, width() - 2, height() - 2};
  }
  const int done = filledPixels(min_, max_, progress_, bar.width);
  const Rect filled{bar.left, bar.top, done, bar.height};
  const Rect rest{bar.left + done, bar.top, bar.width - done, bar.height};
  canvas.fillRect(filled, fore_);
  canvas.fillRect(rest, back_);
  if (!showText_) return;
  const std::string text = std::to_string(percentDone()) + "%";
  const Size ext = canvas.textExtent(text, font());
  const Point at{(width() - ext.width) / 2, (height() - ext.height) / 2};
  for (const auto& [part, ink] : {std::pair{filled, percentInk(fore_, back_)}, std::pair{rest, percentInk(back_, fore_)}}) {
    if (part.empty()) continue;
    gfx::Font f = font();
    f.color = ink;
    canvas.push(part);
    // Drawing is relative to the pushed part, so its corner is subtracted: text centred at x = 40
    // goes to -10 in a rest that starts at 50, and both halves line up.
    canvas.drawText(text, {at.x - part.left, at.y - part.top}, f);
    canvas.pop();
  }
}

}  // namespace ui
