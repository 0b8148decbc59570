/*
 * Supplies the painting helpers for the pictures on top of Cairo: paths, gradients, ruled frames,
 * text, blurred shadows and random texture. Shape helpers such as polygon and rounded_rect leave a
 * path for the caller to fill or stroke, the gradients return a pattern to set as source, and the
 * rest paint at once, except add_grain, which alters finished pixels. Text is measured and shown
 * in the font the context holds, so select_font comes before measuring or showing. The textures
 * draw from a generator started at the caller's seed, so adding or reordering one draw changes
 * everything painted after it.
 */
#include "skin/paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "skin/raster.h"
#include "skin/rng.h"

namespace skin {
namespace {

void add_stops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r / 255.0, s.colour.g / 255.0, s.colour.b / 255.0, s.alpha);
}

// One pass of a running-mean blur along rows (stride 1) or columns (stride = width).
void box_pass(std::vector<float>& v, int count, int length, int step, int line_step, int radius) {
  std::vector<float> line(static_cast<std::size_t>(length));
  const float scale = 1.0f / (2 * radius + 1);
  for (int l = 0; l < count; ++l) {
    const std::size_t base = static_cast<std::size_t>(l) * line_step;
    // The line is copied out because results overwrite v while the window still needs the old
    // samples.
    for (int i = 0; i < length; ++i) line[i] = v[base + static_cast<std::size_t>(i) * step];
    // Past either end the edge sample repeats, so the window stays full and the fixed scale holds;
    // the length must be at least 1.
    auto at = [&](int i) { return line[std::clamp(i, 0, length - 1)]; };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < length; ++i) {
      v[base + static_cast<std::size_t>(i) * step] = sum * scale;
      // Sliding the window costs one addition and one subtraction whatever the radius: with radius
      // 2 at i = 3, samples 1 to 5 become 2 to 6.
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
}

// Three box passes each way come close to a Gaussian of the given radius.
void blur_alpha(cairo_surface_t* surface, double blur) {
  // Cairo must finish pending drawing before the bytes are read directly, and be told afterwards
  // that they changed.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<float> v(static_cast<std::size_t>(w) * h);
  // One byte per pixel is read, so the surface must be A8. The copy drops the padding at the row
  // ends, which is why the column passes step by w and not by the stride.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) v[static_cast<std::size_t>(y) * w + x] = data[y * stride + x];
  // A blur of 5 gives radius 3, and the three passes together reach 9 pixels each way. Even a blur
  // of 0 gives radius 1.
  const int radius = std::max(1, static_cast<int>(std::lround(blur / 1.7)));
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(v, h, w, 1, w, radius);
    box_pass(v, w, h, w, 1, radius);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      data[y * stride + x] =
          static_cast<unsigned char>(std::clamp(v[static_cast<std::size_t>(y) * w + x] + 0.5f, 0.0f, 255.0f));
  cairo_surface_mark_dirty(surface);
}

}  // namespace

void polygon(cairo_t* cr, std::initializer_list<Point> points) {
  // The first point opens a new sub-path, so a path already in the context stays and is painted
  // together with this one.
  bool first = true;
  for (Point p : points) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

Pattern linear_gradient(Point from, Point to, std::initializer_list<Stop> stops) {
  Pattern p(cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
  add_stops(p.get(), stops);
  return p;
}

Pattern radial_gradient(Point centre, double r0, double r1, std::initializer_list<Stop> stops) {
  Pattern p(cairo_pattern_create_radial(centre.x, centre.y, r0, centre.x, centre.y, r1));
  add_stops(p.get(), stops);
  return p;
}

void stroke_rule(cairo_t* cr, Rect r, const Rule& rule) {
  rounded_rect(cr, r, rule.radius);
  set_source(cr, rule.colour, rule.alpha);
  cairo_set_line_width(cr, rule.width);
  cairo_stroke(cr);
}

void double_rule(cairo_t* cr, Rect r, double gap, const Rule& outer, const Rule& inner) {
  stroke_rule(cr, r, outer);
  stroke_rule(cr, r.inset(gap), inner);
}

void diamond(cairo_t* cr, Point c, double r) {
  cairo_move_to(cr, c.x, c.y - r);
  cairo_line_to(cr, c.x + r, c.y);
  cairo_line_to(cr, c.x, c.y + r);
  cairo_line_to(cr, c.x - r, c.y);
  cairo_close_path(cr);
  set_source(cr, palette::gold);
  // The path is kept so that the outline can follow it, drawn second to cover the edge of the
  // gold.
  cairo_fill_preserve(cr);
  set_source(cr, palette::wood_dark);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void rounded_rect(cairo_t* cr, Rect r, double radius) {
  // At most half the shorter side, or the corner arcs would overlap: a 40 by 10 box asked for
  // radius 8 gets 5 and has semicircular ends.
  radius = std::min({radius, r.w / 2, r.h / 2});
  // Without this, the first arc would be joined by a line to any current point. The straight sides
  // come from that same joining between the four arcs.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.right() - radius, r.y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, r.right() - radius, r.bottom() - radius, radius, 0, kPi / 2);
  cairo_arc(cr, r.x + radius, r.bottom() - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void select_font(cairo_t* cr, Face face, double size) {
  const bool serif = face == Face::serif_bold || face == Face::serif_bold_italic;
  cairo_select_font_face(cr, serif ? "Liberation Serif" : "Liberation Sans",
                         face == Face::serif_bold_italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         face == Face::sans ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

double text_width(cairo_t* cr, std::string_view text) {
  // Cairo needs a terminating zero, which a string_view does not promise.
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

// Measures at each half step down: if 12 and 11.5 are too wide and 11 fits, the answer is 11.
// Sizes of 6 and below are not measured, so such a result does not promise a fit.
double fit_font_size(cairo_t* cr, Face face, std::string_view text, double size, double max_width) {
  for (; size > 6; size -= 0.5) {
    select_font(cr, face, size);
    if (text_width(cr, text) <= max_width) return size;
  }
  return size;
}

Point centred_text_origin(cairo_t* cr, std::string_view text, Point centre) {
  cairo_text_extents_t cap;
  // The height of a capital stands for every text, so descenders do not shift the baseline. The
  // bearing is negative upwards: an H 14 high gives -14 and puts the baseline 7 below the centre.
  cairo_text_extents(cr, "H", &cap);
  return {centre.x - text_width(cr, text) / 2, centre.y - cap.y_bearing / 2};
}

void shadowed_text(cairo_t* cr, std::string_view text, Point origin, Rgb colour, Rgb shadow, double shadow_alpha,
                   Point shadow_offset) {
  const std::string s(text);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, origin.x + shadow_offset.x, origin.y + shadow_offset.y);
  set_source(cr, shadow, shadow_alpha);
  cairo_show_text(cr, s.c_str());
  // Showing the shadow moved the current point to its end, so the start is set again.
  cairo_move_to(cr, origin.x, origin.y);
  set_source(cr, colour);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
  cairo_new_path(cr);  // showing text leaves a current point that a later arc would join
}

void soft_shadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, Point offset, Rgb colour,
                 double alpha) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int w = cairo_image_surface_get_width(target);
  const int h = cairo_image_surface_get_height(target);
  Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
  // The mask has the target's density, and the blur spreads as far in design pixels.
  const double scale = device_scale(cr);
  cairo_surface_set_device_scale(mask.get(), scale, scale);
  Context mc(cairo_create(mask.get()));
  if (cairo_status(mc.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create a shadow surface");
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // The shape lands in the mask exactly where it would land on the target.
  cairo_set_matrix(mc.get(), &matrix);
  cairo_set_source_rgba(mc.get(), 0, 0, 0, 1);
  shape(mc.get());
  mc.reset();
  blur_alpha(mask.get(), blur * scale);
  cairo_save(cr);
  // The mask is already in the target's place, so the transformation must not apply twice. The
  // offset therefore ignores any rotation or scaling of the context, whose clip still holds.
  cairo_identity_matrix(cr);
  set_source(cr, colour, alpha);
  cairo_mask_surface(cr, mask.get(), offset.x, offset.y);
  cairo_restore(cr);
}

void mottle(cairo_t* cr, Rect area, Rgb dark, Rgb light, double strength, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  // A 300 by 200 area gets 24 blotches and 66 fibres; a small one still gets 6 blotches.
  const int blotches = std::max(6, static_cast<int>(area.w * area.h / 2500));
  for (int i = 0; i < blotches; ++i) {
    // Braces evaluate left to right, so x is drawn before y with any compiler; function arguments
    // would not guarantee that.
    const Point c{rng.between(area.x, area.right()), rng.between(area.y, area.bottom())};
    const double r = rng.between(12, 70);
    const bool is_dark = rng.next() < 0.55;
    const double a = strength * rng.between(0.3, 1.0);
    const Rgb col = is_dark ? dark : light;
    // Fading to the same colour at zero alpha leaves no visible rim at the circle's edge.
    Pattern p = radial_gradient(c, 0, r, {{0, col, a}, {1, col, 0}});
    cairo_set_source(cr, p.get());
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // Fibres: short, faint, slightly bent strokes.
  const int fibres = static_cast<int>(area.w * area.h / 900);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < fibres; ++i) {
    const Point a{rng.between(area.x, area.right()), rng.between(area.y, area.bottom())};
    const double angle = rng.between(0, 2 * kPi);
    const double len = rng.between(4, 14);
    const Point b{a.x + std::cos(angle) * len, a.y + std::sin(angle) * len};
    const Point m{(a.x + b.x) / 2 + rng.between(-2, 2), (a.y + b.y) / 2 + rng.between(-2, 2)};
    cairo_move_to(cr, a.x, a.y);
    // With both control points at m, the curve's middle goes three quarters of the way to it, so a
    // shift of 2 bends the fibre by 1.5.
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.x, b.y);
    set_source(cr, rng.next() < 0.6 ? dark : light, strength * 0.9);
    cairo_set_line_width(cr, rng.between(0.4, 0.9));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void vignette(cairo_t* cr, Rect area, Rgb colour, double alpha, double inner) {
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  const Point c = area.centre();
  cairo_translate(cr, c.x, c.y);
  // The area becomes a square from -1 to 1, so the circles turn into ellipses fitting it. The
  // corners lie at about 1.414, just inside the outer radius of 1.45, and get nearly the full
  // alpha. Width and height must not be zero, as Cairo rejects such a scale.
  cairo_scale(cr, area.w / 2, area.h / 2);
  Pattern p = radial_gradient({0, 0}, inner, 1.45, {{0, colour, 0}, {0.55, colour, alpha * 0.45}, {1, colour, alpha}});
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
  cairo_restore(cr);
}

void add_grain(Image& image, double strength, std::uint32_t seed) {
  Lcg rng(seed);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Two draws summed: a softer, bell-shaped noise than a flat one.
      const double n = (rng.next() + rng.next() - 1.0) * strength;
      // One noise value serves all three channels, so the grain changes brightness and hardly the
      // hue.
      Rgb& p = image.at(x, y);
      auto ch = [n](std::uint8_t c) { return static_cast<std::uint8_t>(std::clamp(std::lround(c + n), 0L, 255L)); };
      p = {ch(p.r), ch(p.g), ch(p.b)};
    }
}

void plank_wall(cairo_t* cr, Rect area, double plank, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  // Each board gets its own number, so no two in a wall share a seed: wall seed 3 starts its
  // boards at 122.
  std::uint32_t n = seed * 7u + 100u;
  // Starting up to half a plank above the area lets the clip cut the top row instead of leaving a
  // gap. The plank width must be positive, or y would never reach the bottom.
  for (double y = area.y - rng.between(0, plank * 0.5); y < area.bottom();) {
    const double t = plank * rng.between(0.85, 1.15);
    // Butt joints at random places, so that the wall is not one board per row.
    double x = area.x - rng.between(10, 80);
    while (x < area.right()) {
      const double len = rng.between(160, 320);
      // The end points lie on the board's middle line, hence half the thickness below y.
      draw_plank(cr, straight_plank({x, y + t / 2}, {x + len, y + t / 2}, t, ++n));
      x += len;
    }
    y += t;
  }
  cairo_restore(cr);
}

}  // namespace skin
