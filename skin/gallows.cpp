#include "skin/gallows.h"

#include <cmath>
#include <stdexcept>

#include "skin/paint.h"
#include "skin/palette.h"
#include "skin/raster.h"
#include "skin/wood.h"

namespace skin {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The stage at which each part first appears.
enum Stage : int {
  kPost = 1,
  kBeam,
  kBrace,
  kRopeAndHead,
  kBody,
  kLeftArm,
  kRightArm,
  kLeftLeg,
  kRightLeg,
};

// Layout, in pixels.
constexpr double kPostX = 44, kPostWidth = 14;
constexpr double kGroundY = 240;
constexpr double kBeamY = 26.5, kBeamThickness = 13, kBeamLeft = 26, kBeamRight = 150;
constexpr double kRopeX = 128;
constexpr Point kHead{kRopeX, 79};
constexpr double kHeadRadius = 14;
constexpr Point kNeck{kRopeX, kHead.y + kHeadRadius};
constexpr Point kShoulder{kRopeX, 104};
constexpr Point kHip{kRopeX, 150};
constexpr double kLimbWidth = 5;

// The picture's frame: a thin black line round a narrow moulding, lit from the
// top left, with an inner fillet. The inside stays see-through, so the level's
// scene shows behind the drawing. A bare line looked like an unfinished box.
constexpr double kFrameOut = 2, kFrameIn = 9;

void frame(cairo_t* cr) {
  const double w = kGallowsWidth, h = kGallowsHeight;
  const Rect outer{kFrameOut, kFrameOut, w - 2 * kFrameOut, h - 2 * kFrameOut};
  const Rect inner{kFrameIn, kFrameIn, w - 2 * kFrameIn, h - 2 * kFrameIn};
  // The moulding's four sides, mitred at the corners, each shaded by where the light falls.
  const Point o0{outer.x, outer.y}, o1{outer.right(), outer.y}, o2{outer.right(), outer.bottom()},
      o3{outer.x, outer.bottom()};
  const Point i0{inner.x, inner.y}, i1{inner.right(), inner.y}, i2{inner.right(), inner.bottom()},
      i3{inner.x, inner.bottom()};
  const struct {
    Point a, b, c, d;
    Rgb colour;
  } sides[] = {
      {o0, o1, i1, i0, mix(palette::wood, palette::gold, 0.45)},
      {o0, i0, i3, o3, mix(palette::wood, palette::gold, 0.25)},
      {o1, o2, i2, i1, mix(palette::wood_dark, palette::wood, 0.5)},
      {o3, i3, i2, o2, palette::wood_dark},
  };
  for (const auto& side : sides) {
    cairo_move_to(cr, side.a.x, side.a.y);
    cairo_line_to(cr, side.b.x, side.b.y);
    cairo_line_to(cr, side.c.x, side.c.y);
    cairo_line_to(cr, side.d.x, side.d.y);
    cairo_close_path(cr);
    set_source(cr, side.colour);
    cairo_fill(cr);
  }
  // A bead along the middle of the moulding, and the fillet at its inner edge.
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 5.5, 5.5, w - 11, h - 11);
  set_source(cr, palette::gold, 0.55);
  cairo_stroke(cr);
  cairo_rectangle(cr, kFrameIn - 0.5, kFrameIn - 0.5, w - 2 * kFrameIn + 1, h - 2 * kFrameIn + 1);
  set_source(cr, palette::ink);
  cairo_stroke(cr);
  // The thin black line round it all, on pixel centres so it covers whole pixels.
  cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 5);
  set_source(cr, palette::black);
  cairo_stroke(cr);
}

void post(cairo_t* cr) {
  // Base plank on the ground, the post standing on it, and a wedge either side of its foot.
  draw_plank(cr, straight_plank({14, kGroundY + 5}, {116, kGroundY + 5}, 11, 11));
  const double left = kPostX - kPostWidth / 2;
  const double right = kPostX + kPostWidth / 2;
  Plank wedge_left{{left - 12, kGroundY}, {left, kGroundY - 13}, 6, {{left, kGroundY}, {left, kGroundY - 14}, {left - 12, kGroundY}}, 12};
  Plank wedge_right{{right + 12, kGroundY}, {right, kGroundY - 13}, 6, {{right, kGroundY}, {right, kGroundY - 14}, {right + 12, kGroundY}}, 13};
  draw_plank(cr, wedge_left);
  draw_plank(cr, wedge_right);
  draw_plank(cr, straight_plank({kPostX, kGroundY}, {kPostX, kBeamY - kBeamThickness / 2}, kPostWidth, 1));
}

void beam(cairo_t* cr) {
  draw_plank(cr, straight_plank({kBeamLeft, kBeamY}, {kBeamRight, kBeamY}, kBeamThickness, 2));
}

void nail(cairo_t* cr, Point at) {
  cairo_new_path(cr);
  cairo_arc(cr, at.x, at.y, 1.7, 0, 2 * kPi);
  set_source(cr, palette::ink);
  cairo_fill(cr);
  cairo_arc(cr, at.x - 0.5, at.y - 0.5, 0.6, 0, 2 * kPi);
  set_source(cr, palette::parchment, 0.7);
  cairo_fill(cr);
}

void brace(cairo_t* cr) {
  // Nailed on the front of the post and the beam, its ends sawn flush with their centre lines.
  const Point low{kPostX, 92};
  const Point high{100, kBeamY};
  const double thickness = 9;
  const double dx = high.x - low.x, dy = high.y - low.y;
  const double len = std::hypot(dx, dy);
  const double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  // Each long edge, cut by the vertical line x = low.x and the horizontal line y = high.y.
  auto at_x = [&](double ox, double oy) { return Point{low.x, oy + (low.x - ox) * dy / dx}; };
  auto at_y = [&](double ox, double oy) { return Point{ox + (high.y - oy) * dx / dy, high.y}; };
  const Point a = at_x(low.x + nx, low.y + ny), b = at_y(low.x + nx, low.y + ny);
  const Point c = at_y(low.x - nx, low.y - ny), d = at_x(low.x - nx, low.y - ny);
  draw_plank(cr, Plank{low, high, thickness, {a, b, c, d}, 3});
  // One nail into the post and one into the beam, on the brace's centre line.
  const double inset = 4;
  nail(cr, {low.x + inset, low.y + inset * dy / dx});
  nail(cr, {high.x - inset * dx / -dy, high.y + inset});
}

// A short length of rope lying across the hanging line: the turns round the beam and the knot.
void coil(cairo_t* cr, double x, double y, double width, double height) {
  const double r = height / 2;
  cairo_new_path(cr);
  cairo_arc(cr, x - width / 2 + r, y, r, kPi / 2, 3 * kPi / 2);
  cairo_arc(cr, x + width / 2 - r, y, r, -kPi / 2, kPi / 2);
  cairo_close_path(cr);
  set_source(cr, palette::rope);
  cairo_fill_preserve(cr);
  set_source(cr, palette::rope_dark);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

void rope(cairo_t* cr) {
  const double beam_top = kBeamY - kBeamThickness / 2;
  const double beam_bottom = kBeamY + kBeamThickness / 2;
  const double knot_bottom = kHead.y - kHeadRadius + 1;
  const double knot_top = knot_bottom - 13;
  // Hanging line, from under the beam down to the knot.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, kRopeX, beam_bottom);
  cairo_line_to(cr, kRopeX, knot_top + 1);
  set_source(cr, palette::rope_dark);
  cairo_set_line_width(cr, 5.4);
  cairo_stroke_preserve(cr);
  set_source(cr, palette::rope);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);
  // Twist of the strands.
  set_source(cr, palette::rope_dark, 0.9);
  cairo_set_line_width(cr, 0.9);
  for (double y = beam_bottom + 3; y < knot_top - 1; y += 3.5) {
    cairo_move_to(cr, kRopeX - 1.7, y + 1.2);
    cairo_line_to(cr, kRopeX + 1.7, y - 1.2);
  }
  cairo_stroke(cr);
  // Turns round the beam, seen edge-on: upright bands a little proud of the wood.
  for (int turn = 0; turn < 3; ++turn) {
    const double x = kRopeX - 3.6 + turn * 3.6;
    cairo_save(cr);
    cairo_translate(cr, x, kBeamY);
    cairo_rotate(cr, kPi / 2 + 0.12);
    coil(cr, 0, 0, beam_bottom - beam_top + 3, 3.8);
    cairo_restore(cr);
  }
  // The hangman's knot: a stack of turns just above the head.
  for (double y = knot_top + 1.6; y < knot_bottom; y += 2.9) coil(cr, kRopeX, y, 8.5, 3.4);
}

void head(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, kHead.x, kHead.y, kHeadRadius, 0, 2 * kPi);
  set_source(cr, palette::parchment);
  cairo_fill_preserve(cr);
  set_source(cr, palette::ink);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);
  // Face: two eyes, worried brows and a downturned mouth.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, kHead.x + side * 5, kHead.y - 2, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kHead.x + side * 2.6, kHead.y - 7.8);
    cairo_line_to(cr, kHead.x + side * 7.2, kHead.y - 6.2);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, kHead.x, kHead.y + 10.5, 4.5, kPi + 0.6, 2 * kPi - 0.6);
  cairo_set_line_width(cr, 1.7);
  cairo_stroke(cr);
}

void limb(cairo_t* cr, Point from, Point to) {
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  set_source(cr, palette::ink);
  cairo_set_line_width(cr, kLimbWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

Image gallows(int stage, int scale) {
  if (stage < 0 || stage >= kGallowsStages) throw std::out_of_range("gallows stage");
  Canvas canvas(kGallowsWidth, kGallowsHeight, scale);
  cairo_t* cr = canvas.cr();
  frame(cr);
  // Painted back to front; a part only shows from its own stage on.
  if (stage >= kPost) post(cr);
  if (stage >= kBeam) beam(cr);
  if (stage >= kBrace) brace(cr);
  if (stage >= kRopeAndHead) rope(cr);
  if (stage >= kBody) limb(cr, kNeck, kHip);
  if (stage >= kLeftArm) limb(cr, kShoulder, {kRopeX - 22, 132});
  if (stage >= kRightArm) limb(cr, kShoulder, {kRopeX + 22, 132});
  if (stage >= kLeftLeg) limb(cr, kHip, {kRopeX - 18, 196});
  if (stage >= kRightLeg) limb(cr, kHip, {kRopeX + 18, 196});
  if (stage >= kRopeAndHead) head(cr);
  return canvas.keyed();
}

}  // namespace skin
