// Smooth scaling and antialiased shapes in plain code, for the platform
// without Cairo. The geometry is Cairo's: pixel centres at +0.5, bilinear
// samples with the edges extended, shapes outlined on a path inset by half
// the pen's width.
#include "platform/gfx/shape_paint.h"

#include <algorithm>
#include <cmath>

namespace gfx::paint {
namespace {

std::uint32_t channel(std::uint32_t v, int shift) { return (v >> shift) & 255u; }

// Mixes each channel by `alpha` and rounds to nearest: 255 over 100 at 0.25 gives 63.75 + 75 =
// 138.75, so 139. At zero or less the pixel comes back untouched, top byte included; otherwise the
// result is opaque.
std::uint32_t blend(std::uint32_t under, Color over, double alpha) {
  if (alpha <= 0) return under;
  if (alpha >= 1) return 0xFF000000u | over.rgb;
  auto mix = [&](int shift, std::uint32_t top) {
    const double v = top * alpha + channel(under, shift) * (1 - alpha);
    return static_cast<std::uint32_t>(std::lround(v)) << shift;
  };
  return 0xFF000000u | mix(16, over.r()) | mix(8, over.g()) | mix(0, over.b());
}

// Signed distance from the outline, negative inside: exact for the rounded
// rectangle, a first-order estimate for the ellipse (good within a pixel).
double ellipseDistance(double px, double py, double cx, double cy, double a, double b) {
  const double x = px - cx, y = py - cy;
  // f is 0 on the ellipse, and dividing it by the length of its gradient turns it into pixels.
  // With a = 10, b = 5 and a point 11 right of the centre, f = 0.21 and g = 0.22, giving 0.95
  // where the true distance is 1.
  const double f = (x * x) / (a * a) + (y * y) / (b * b) - 1;
  const double gx = 2 * x / (a * a), gy = 2 * y / (b * b);
  const double g = std::sqrt(gx * gx + gy * gy);
  // At the centre the gradient vanishes; the nearest edge is then the shorter half-axis away.
  return g > 1e-9 ? f / g : -std::min(a, b);
}

double roundRectDistance(double px, double py, double cx, double cy, double hw, double hh, double r) {
  // Measured from the centre of the corner's circle, with all four corners folded into one. For hw
  // = hh = 10, r = 5 and a point 12 right of the centre, qx = 7 and qy = -5, so the result is 7 +
  // 0 - 5 = 2 outside.
  const double qx = std::abs(px - cx) - (hw - r), qy = std::abs(py - cy) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

}  // namespace

void scaled(Bitmap& target, const Bitmap& pic, const Rect& dest, const Rect& area) {
  const Rect a = area.intersect(Rect{0, 0, target.width(), target.height()});
  if (a.empty() || pic.empty() || dest.empty()) return;
  const double sx = double(pic.width()) / dest.width, sy = double(pic.height()) / dest.height;
  for (int y = a.top; y < a.bottom(); ++y) {
    // Positions count from `dest`, not from `area`, so repainting a part gives the same pixels as
    // painting the whole. Two rows stretched to four sample at -0.25, 0.25, 0.75 and 1.25; the
    // clamp makes the outer two 0 and 1.
    const double fy = std::clamp((y - dest.top + 0.5) * sy - 0.5, 0.0, pic.height() - 1.0);
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, pic.height() - 1);
    const double wy = fy - y0;
    std::uint32_t* out = target.row(y);
    for (int x = a.left; x < a.right(); ++x) {
      const double fx = std::clamp((x - dest.left + 0.5) * sx - 0.5, 0.0, pic.width() - 1.0);
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, pic.width() - 1);
      const double wx = fx - x0;
      const std::uint32_t p00 = pic.row(y0)[x0], p01 = pic.row(y0)[x1], p10 = pic.row(y1)[x0], p11 = pic.row(y1)[x1];
      std::uint32_t v = 0xFF000000u;
      for (int shift : {16, 8, 0}) {
        const double top = channel(p00, shift) * (1 - wx) + channel(p01, shift) * wx;
        const double bottom = channel(p10, shift) * (1 - wx) + channel(p11, shift) * wx;
        v |= static_cast<std::uint32_t>(std::lround(top * (1 - wy) + bottom * wy)) << shift;
      }
      out[x] = v;
    }
  }
}

void roundShape(Bitmap& target, const Rect& clip, const Rect& box, bool ellipse, const Pen& pen, const Brush& brush) {
  const Rect a = clip.intersect(box).intersect(Rect{0, 0, target.width(), target.height()});
  if (a.empty()) return;
  // A clear pen has no width, so the fill then reaches the edge of the box; any other pen is at
  // least one pixel wide.
  const double pw = pen.clear ? 0.0 : std::max(1, pen.width);
  const double x = box.left + pw / 2, y = box.top + pw / 2, w = box.width - pw, h = box.height - pw;
  const double cx = x + w / 2, cy = y + h / 2;
  // At least half a pixel, because ellipseDistance divides by their squares and a pen as wide as
  // the box leaves no path.
  const double hw = std::max(w, 1.0) / 2, hh = std::max(h, 1.0) / 2;
  const double radius = std::max(std::min(w, h) / 4, 0.0);
  for (int py = a.top; py < a.bottom(); ++py) {
    std::uint32_t* out = target.row(py);
    for (int px = a.left; px < a.right(); ++px) {
      const double d = ellipse ? ellipseDistance(px + 0.5, py + 0.5, cx, cy, hw, hh)
                               : roundRectDistance(px + 0.5, py + 0.5, cx, cy, std::max(w, 0.0) / 2,
                                                   std::max(h, 0.0) / 2, radius);
      // Coverage falls from 1 to 0 over the pixel astride the path: d = -0.5 is full, 0 is half,
      // 0.5 is none. The fill goes first so that the pen's line covers its soft edge.
      if (!brush.clear) out[px] = blend(out[px], brush.color, std::clamp(0.5 - d, 0.0, 1.0));
      // For a pen one pixel wide, d = 0 gives 1, 0.5 gives 0.5, and 1 gives 0.
      if (pw > 0) out[px] = blend(out[px], pen.color, std::clamp(pw / 2 + 0.5 - std::abs(d), 0.0, 1.0));
    }
  }
}

}  // namespace gfx::paint
