/*
 * Builds planks and paints them as shaded wood. A plank carries its end points, thickness, outline
 * and seed; painting fills the outline, clips to it, draws the grain inside and strokes the rim
 * last. The grain's random numbers come from one generator seeded by the plank, so an added or
 * reordered draw changes all the grain after it.
 */
#include "skin/wood.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "skin/palette.h"
#include "skin/raster.h"
#include "skin/rng.h"

namespace skin {
namespace {

struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const noexcept { cairo_pattern_destroy(p); }
};

void add_stop(cairo_pattern_t* p, double offset, Rgb c) {
  cairo_pattern_add_color_stop_rgb(p, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void trace_outline(cairo_t* cr, const std::vector<Point>& outline) {
  cairo_new_path(cr);
  // With no current point after the new path, the first line_to acts as a move_to.
  for (const Point& p : outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

// Grain and knots in the plank's own frame: x along, y across (centred on 0).
void draw_grain(cairo_t* cr, double length, double thickness, Lcg& rng) {
  // About one line for each 2.6 of thickness, but at least two: a thickness of 26 gives 10.
  const int lines = std::max(2, static_cast<int>(thickness / 2.6));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < lines; ++i) {
    const double base = -thickness / 2 + (i + 0.5) * thickness / lines + rng.between(-0.5, 0.5);
    const double amplitude = rng.between(0.2, 0.7);
    const double wavelength = rng.between(28.0, 60.0);
    const double phase = rng.between(0.0, 6.28);
    // Grain lines break off and restart, as real grain does.
    double x = -4 + rng.between(0.0, 10.0);
    // Lines may run up to 4 past either end; the caller's clip cuts them off at the outline.
    while (x < length + 4) {
      const double run = rng.between(18.0, 55.0);
      cairo_new_path(cr);
      for (double t = x; t <= std::min(x + run, length + 4); t += 2.0)
        cairo_line_to(cr, t, base + amplitude * std::sin(t * 6.2832 / wavelength + phase));
      const bool dark = rng.next() < 0.7;
      set_source(cr, dark ? palette::wood_dark : palette::gold, dark ? 0.45 : 0.30);
      cairo_set_line_width(cr, dark ? 0.8 : 0.7);
      cairo_stroke(cr);
      x += run + rng.between(4.0, 14.0);
    }
  }
  // One knot on longer planks.
  if (length > 60) {
    const double kx = rng.between(length * 0.25, length * 0.75);
    const double ky = rng.between(-thickness * 0.15, thickness * 0.15);
    for (int ring = 0; ring < 2; ++ring) {
      cairo_save(cr);
      cairo_translate(cr, kx, ky);
      cairo_scale(cr, 1.0, 0.45);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, ring == 0 ? 4.2 : 2.0, 0, 6.2832);
      // The squashed scale is undone before stroking, so the ellipse's line keeps an even width.
      cairo_restore(cr);
      set_source(cr, palette::wood_dark, ring == 0 ? 0.35 : 0.7);
      if (ring == 0) {
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      } else {
        cairo_fill(cr);
      }
    }
  }
}

}  // namespace

// The two points must differ, because the offset to the sides is divided by their distance. From
// 0, 0 to 100, 0 with thickness 20, the corners lie at y 10 and -10.
Plank straight_plank(Point from, Point to, double thickness, std::uint32_t seed) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double len = std::hypot(dx, dy);
  const double nx = -dy / len * thickness / 2;
  const double ny = dx / len * thickness / 2;
  return {from, to, thickness,
          {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
          seed};
}

void draw_plank(cairo_t* cr, const Plank& plank) {
  const double dx = plank.to.x - plank.from.x;
  const double dy = plank.to.y - plank.from.y;
  const double length = std::hypot(dx, dy);
  const double half = plank.thickness / 2;
  Lcg rng(plank.seed);

  cairo_save(cr);
  // The outline is in scene coordinates, so it is traced before the move and rotation that set up
  // the plank's own frame for shading and grain.
  trace_outline(cr, plank.outline);
  cairo_translate(cr, plank.from.x, plank.from.y);
  cairo_rotate(cr, std::atan2(dy, dx));

  // Rounded shading across the plank: lit from the upper left.
  std::unique_ptr<cairo_pattern_t, PatternDeleter> shade(cairo_pattern_create_linear(0, -half, 0, half));
  add_stop(shade.get(), 0.0, mix(palette::wood, palette::gold, 0.18));
  add_stop(shade.get(), 0.3, mix(palette::wood, palette::gold, 0.32));
  add_stop(shade.get(), 0.75, palette::wood);
  add_stop(shade.get(), 1.0, mix(palette::wood, palette::wood_dark, 0.55));
  cairo_set_source(cr, shade.get());
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  draw_grain(cr, length, plank.thickness, rng);
  cairo_restore(cr);

  cairo_save(cr);
  // Clipping used up the path, so it is traced again, now without the clip, which would cut off
  // the rim's outer half.
  trace_outline(cr, plank.outline);
  set_source(cr, palette::wood_dark);
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace skin
