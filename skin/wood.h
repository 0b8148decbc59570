#pragma once
// Wooden planks: shaded across their width, with a grain that runs along them
// and a darker outline.
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace skin {

struct Point {
  double x = 0;
  double y = 0;
};

// A plank's own axis: it runs from `from` towards `to`, `thickness` wide. The outline
// is the plank's visible shape in canvas coordinates (ends may be cut at any angle);
// shading and grain follow the axis. The seed picks the grain so that each plank differs.
struct Plank {
  Point from;
  Point to;
  double thickness = 0;
  std::vector<Point> outline;
  std::uint32_t seed = 1;
};

// A rectangular plank between two points on its centre line.
Plank straight_plank(Point from, Point to, double thickness, std::uint32_t seed);

void draw_plank(cairo_t* cr, const Plank& plank);

}  // namespace skin
