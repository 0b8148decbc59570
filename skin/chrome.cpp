#include "skin/chrome.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "skin/raster.h"
#include "skin/wood.h"

namespace skin {
namespace {

constexpr int kCornerRadius = 4;

// How far device pixel (x, y) lies inside the rounded top-left corner, in
// design pixels: negative is outside.
double corner_depth(int x, int y, int scale) {
  const double cx = kCornerRadius, cy = kCornerRadius;
  const double px = (x + 0.5) / scale, py = (y + 0.5) / scale;
  if (px >= cx || py >= cy) return kCornerRadius;
  return kCornerRadius - std::hypot(px - cx, py - cy);
}

Image glyph(const std::vector<const char*>& rows, int scale) {
  Image out(kGlyphWidth * scale, kGlyphHeight * scale);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      out.at(x, y) = rows[y / scale][x / scale] == '#' ? palette::ink : title_bar_colour(kGlyphTop + y / scale);
  return out;
}

// The polygon `d` pixels inside `outline` (every edge moved inwards, corners re-intersected).
std::vector<Point> inset(const std::vector<Point>& outline, double d) {
  const std::size_t n = outline.size();
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  const double side = area > 0 ? 1 : -1;  // which normal points inwards
  struct Line {
    Point p, dir;
  };
  std::vector<Line> lines;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = outline[i];
    const Point& b = outline[(i + 1) % n];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const Point dir{(b.x - a.x) / len, (b.y - a.y) / len};
    const Point normal{-dir.y * side, dir.x * side};
    lines.push_back({{a.x + normal.x * d, a.y + normal.y * d}, dir});
  }
  std::vector<Point> out;
  for (std::size_t i = 0; i < n; ++i) {
    const Line& l1 = lines[(i + n - 1) % n];
    const Line& l2 = lines[i];
    const double cross = l1.dir.x * l2.dir.y - l1.dir.y * l2.dir.x;
    const double t = ((l2.p.x - l1.p.x) * l2.dir.y - (l2.p.y - l1.p.y) * l2.dir.x) / cross;
    out.push_back({l1.p.x + l1.dir.x * t, l1.p.y + l1.dir.y * t});
  }
  return out;
}

void trace(cairo_t* cr, const std::vector<Point>& polygon) {
  cairo_new_path(cr);
  for (const Point& p : polygon) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

}  // namespace

Rgb title_bar_colour(int y) {
  if (y <= 0) return palette::title_highlight;
  if (y >= kTitleBarHeight - 1) return palette::title_rule;
  // A darker rule just above the wood line gives the bar a finished edge.
  if (y == kTitleBarHeight - 2) return mix(palette::title_bottom, palette::wood, 0.3);
  const double t = (y - 1) / double(kTitleBarHeight - 4);
  return mix(palette::title_top, palette::title_bottom, t * t * 0.35 + t * 0.65);
}

Image title_bar(int width, Corners corners, int scale) {
  Image out(width * scale, kTitleBarHeight * scale);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.at(x, y) = title_bar_colour(y / scale);
  if (corners == Corners::rounded) {
    for (int y = 0; y < kCornerRadius * scale; ++y)
      for (int x = 0; x < kCornerRadius * scale; ++x) {
        const double depth = corner_depth(x, y, scale);
        // Outside the arc is see-through; along it the top highlight follows the curve.
        const Rgb c = depth < 0 ? palette::key : depth < 1.2 ? palette::title_highlight : title_bar_colour(y / scale);
        out.at(x, y) = c;
        out.at(out.width() - 1 - x, y) = c;
      }
  }
  return out;
}

Image maximise_glyph(int scale) {
  return glyph({
      "            ",
      " ########## ",
      " ########## ",
      " #        # ",
      " #        # ",
      " #        # ",
      " #        # ",
      " #        # ",
      " #        # ",
      " ########## ",
      "            ",
  }, scale);
}

Image minimise_glyph(int scale) {
  return glyph({
      "            ",
      "            ",
      "            ",
      "            ",
      "            ",
      "            ",
      "            ",
      "            ",
      "  ########  ",
      "  ########  ",
      "            ",
  }, scale);
}

Image cursor() {
  // The classic pointer: a straight left edge and a 45-degree right edge meeting at
  // the tip, a notch, and a short tail. The light rim is the outline; the fill sits inside it.
  const std::vector<Point> outline = {
      {1, 1}, {2, 1}, {17.5, 16.5}, {17.5, 18}, {12.2, 18}, {16.4, 26.9}, {11, 29.3}, {6.8, 20.6}, {1, 25.5},
  };
  Canvas canvas(kCursorSize, kCursorSize);
  cairo_t* cr = canvas.cr();
  trace(cr, outline);
  set_source(cr, palette::parchment);
  cairo_fill(cr);
  trace(cr, inset(outline, 1.6));
  set_source(cr, mix(palette::ink, palette::wood_dark, 0.35));
  cairo_fill(cr);
  return canvas.keyed();
}

}  // namespace skin
