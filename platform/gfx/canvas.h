#pragma once
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/gfx/fonts.h"

namespace gfx {

enum class ShapeKind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

struct Pen {
  Color color = colors::black;
  int width = 1;
  bool clear = false;
};

struct Brush {
  Color color = colors::white;
  bool clear = false;
};

// Paints into a bitmap through a stack of origins and clip rectangles, so a
// control paints in its own coordinates and never outside its bounds.
// The widths of a picture's frame on each side, in the picture's pixels.
struct Edges {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool none() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// `picture` fitted to `size` as a frame is: the corners keep their size, the
// edges stretch along their length only, the middle fills what is left. A size
// too small for the frame is scaled whole.
Bitmap nineSliced(const Bitmap& picture, Size size, Edges frame);

// `r` in design pixels on a target of `scale` device pixels each: every edge
// rounded to the nearest device pixel, so rectangles that meet still meet.
Rect toDevice(const Rect& r, double scale);

// Callers paint in design pixels; at a `scale` above 1 the target holds that
// many device pixels for each, and every edge, text height and pen width is
// mapped to whole device pixels here, so adjoining areas meet without seams.
class Canvas {
 public:
  Canvas(Bitmap& target, Fonts& fonts);
  // Paints only inside `clip` (target coordinates): a repaint of a changed part.
  Canvas(Bitmap& target, Fonts& fonts, const Rect& clip);
  // The same on a target of `scale` device pixels a design pixel; `clip` is in device pixels.
  Canvas(Bitmap& target, Fonts& fonts, const Rect& clip, double scale);

  double scale() const { return scale_; }
  // A rectangle of the current design coordinates in the target's pixels.
  Rect toDevice(const Rect& r) const;

  // Enters a child area: later calls are relative to `area` and clipped to it.
  void push(const Rect& area);
  void pop();
  bool clippedAway() const { return clip_.empty(); }
  // The part that may be painted, in the current coordinates.
  Rect area() const;

  void fillRect(const Rect& r, Color c);
  // Draws `picture` into `dest`, scaled when the sizes differ (smoothly unless
  // transparent). With `transparent`
  // the picture's bottom-left colour is left out.
  void drawBitmap(const Bitmap& picture, const Rect& dest, bool transparent);
  // Draws `picture` fitted to `dest` as nineSliced() fits it, painting only the
  // part inside the clip: no copy of the fitted picture is kept.
  void drawFramed(const Bitmap& picture, const Rect& dest, Edges frame, bool transparent);
  // The same for a picture drawn at another scale than the frame it shows:
  // its frame is `inPicture` wide in it and is shown `shown` wide. A
  // non-empty `middle` (in the picture) is the part shown within the frame.
  void drawFramed(const Bitmap& picture, const Rect& dest, Edges shown, Edges inPicture, bool transparent,
                  const Rect& middle = {});
  void drawText(const std::string& cp1250, Point at, const Font& font);
  // Measured at the design size, whatever the scale, so layouts do not move.
  Size textExtent(const std::string& cp1250, const Font& font) { return fonts_.measure(cp1250, font); }
  void drawShape(ShapeKind kind, const Rect& r, const Pen& pen, const Brush& brush);

 private:
  int device(int designCoordinate) const;
  void fillDevice(const Rect& deviceRect, Color c);

  Bitmap& target_;
  Fonts& fonts_;
  double scale_ = 1.0;
  Point origin_;  // in design coordinates
  Rect clip_;     // in target coordinates
  std::vector<std::pair<Point, Rect>> saved_;
};

}  // namespace gfx
