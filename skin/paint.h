#pragma once
// Drawing helpers shared by the skin's pictures: shapes, gradients, text,
// soft shadows and the paper grain that keeps flat areas from looking synthetic.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "skin/image.h"
#include "skin/palette.h"
#include "skin/wood.h"

namespace skin {

inline constexpr double kPi = 3.14159265358979323846;

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const noexcept { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

struct Stop {
  double at;
  Rgb colour;
  double alpha = 1.0;
};

// A closed path through the points, in order.
void polygon(cairo_t* cr, std::initializer_list<Point> points);

Pattern linear_gradient(Point from, Point to, std::initializer_list<Stop> stops);
// Circles about one centre, from radius r0 (offset 0) to r1 (offset 1).
Pattern radial_gradient(Point centre, double r0, double r1, std::initializer_list<Stop> stops);

void rounded_rect(cairo_t* cr, Rect r, double radius);

// One line of a printed border: a rounded rectangle stroked in a colour.
struct Rule {
  double radius;
  Rgb colour;
  double alpha;
  double width;
};
void stroke_rule(cairo_t* cr, Rect r, const Rule& rule);
// A printer's double rule: `outer` along `r`, `inner` `gap` inside it.
void double_rule(cairo_t* cr, Rect r, double gap, const Rule& outer, const Rule& inner);
// A gold diamond outlined in dark wood, as at a printed border's corners.
void diamond(cairo_t* cr, Point c, double r);

// Fonts come through Cairo's toy API; Liberation is installed with the build tools
// and carries every Polish letter.
enum class Face { sans, sans_bold, serif_bold, serif_bold_italic };
void select_font(cairo_t* cr, Face face, double size);

// The advance of UTF-8 text in the current font.
double text_width(cairo_t* cr, std::string_view text);

// The largest size up to `size` at which the text's advance fits `max_width`.
double fit_font_size(cairo_t* cr, Face face, std::string_view text, double size, double max_width);

// Where to start the baseline so that the text is centred on `centre`: across by its
// advance, up and down by the height of a capital, so descenders and accents do not
// push the line off centre.
Point centred_text_origin(cairo_t* cr, std::string_view text, Point centre);

// Text drawn at `origin` with a one-step drop shadow behind it.
void shadowed_text(cairo_t* cr, std::string_view text, Point origin, Rgb colour, Rgb shadow, double shadow_alpha,
                   Point shadow_offset = {0, 1});

// Paints a blurred copy of whatever `shape` fills (in the current user space) onto cr,
// moved by `offset` design pixels (whatever the current transformation): a soft drop shadow or, in a light colour, a glow.
void soft_shadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur, Point offset, Rgb colour,
                 double alpha);

// Faint blotches and fibres over `area`, as on old paper or plaster.
void mottle(cairo_t* cr, Rect area, Rgb dark, Rgb light, double strength, std::uint32_t seed);

// A darkening towards the edges of `area`.
void vignette(cairo_t* cr, Rect area, Rgb colour, double alpha, double inner = 0.45);

// Fine per-pixel noise on a finished opaque picture, so that large gradients do not band.
void add_grain(Image& image, double strength, std::uint32_t seed);

// Horizontal planks of a wall or board filling `area`, each about `plank` thick.
void plank_wall(cairo_t* cr, Rect area, double plank, std::uint32_t seed);

}  // namespace skin
