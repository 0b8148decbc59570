/*
 * Paints the parts of a landscape and the boards, slots, sheets and frames that lie over it, each
 * straight onto the caller's context, so backgrounds must be drawn first. Where a soft edge is
 * wanted, a lambda that builds the shape is handed to soft_shadow, which runs it on a mask;
 * lightning, boards and sheets then draw the same outline sharply on top. Scattered details come
 * from a generator seeded per call, so a call repeats exactly and does not disturb its neighbours.
 * With y growing downwards, heights are subtracted from a base point. Some functions leave their
 * source and line settings on the context, so callers should set their own.
 */
#include "skin/scenery.h"

#include <algorithm>
#include <cmath>

#include "skin/raster.h"
#include "skin/rng.h"
#include "skin/wood.h"

namespace skin {
namespace {

// Adds the circles to the path and leaves the filling to the caller. radii needs an entry for each
// centre; scale shrinks the radii but not the distances between centres. All circles wind the same
// way, so one fill paints overlaps once, even with a translucent colour.
void circles(cairo_t* cr, const std::vector<Point>& centres, const std::vector<double>& radii, Point shift = {},
             double scale = 1) {
  for (std::size_t i = 0; i < centres.size(); ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centres[i].x + shift.x, centres[i].y + shift.y, radii[i] * scale, 0, 2 * kPi);
  }
}

void nail_head(cairo_t* cr, Point at, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
  set_source(cr, mix(palette::ink, palette::wood_dark, 0.3));
  cairo_fill(cr);
  // The highlight sits up and to the left, as if lit from there. Its far edge is about 0.42r +
  // 0.45r = 0.87r from the centre, so it stays within the head.
  cairo_arc(cr, at.x - r * 0.3, at.y - r * 0.3, r * 0.45, 0, 2 * kPi);
  set_source(cr, palette::parchment, 0.5);
  cairo_fill(cr);
}

// Draws one limb, then calls itself from the limb's tip with shorter, thinner children. Colour and
// line cap come from the caller. rng is taken by reference so that all limbs share one sequence;
// copies would make siblings grow alike.
void branch(cairo_t* cr, Lcg& rng, Point from, double angle, double length, double width, int depth) {
  const Point to{from.x + std::cos(angle) * length, from.y + std::sin(angle) * length};
  const Point bend{(from.x + to.x) / 2 + rng.between(-length, length) * 0.12, (from.y + to.y) / 2};
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, bend.x, bend.y, bend.x, bend.y, to.x, to.y);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // The limb is drawn before this test, so a depth of 0 still gives one limb and a depth of 4
  // gives five levels.
  if (depth == 0) return;
  const int children = rng.next() < 0.4 ? 3 : 2;
  for (int i = 0; i < children; ++i) {
    // Centres the children on the parent's direction: the factor is -0.5 and 0.5 for two, or -1, 0
    // and 1 for three.
    const double spread = (i - (children - 1) / 2.0) * rng.between(0.45, 0.7);
    branch(cr, rng, to, angle + spread + rng.between(-0.15, 0.15), length * rng.between(0.62, 0.78), width * 0.66,
           depth - 1);
  }
}

}  // namespace

// Passes through every point, with the direction at each one set by its two neighbours; at the
// ends the missing neighbour is replaced by the end point itself. For (0,0), (6,6), (12,0) the
// first piece has control points (1,1) and (4,6), and the second leaves (6,6) towards (8,6), so
// the peak is smooth and level.
void smooth_curve(cairo_t* cr, const std::vector<Point>& p) {
  if (p.empty()) return;
  // With no current point this acts as a move, otherwise it joins on with a straight line. land
  // relies on the latter to run up from the bottom edge.
  cairo_line_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const Point& a = p[i == 0 ? 0 : i - 1];
    const Point& b = p[i];
    const Point& c = p[i + 1];
    const Point& d = p[std::min(i + 2, p.size() - 1)];
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                   c.y);
  }
}

// Closes the ridge line down to bottom and fills it. The ridge needs at least one point, because
// its first and last are read for the sides.
void land(cairo_t* cr, const std::vector<Point>& ridge, double bottom, Rgb top_colour, Rgb bottom_colour) {
  double top = bottom;
  // The smallest y is the highest peak, so the gradient starts there and lower hills begin part of
  // the way down it.
  for (const Point& p : ridge) top = std::min(top, p.y);
  cairo_new_path(cr);
  cairo_move_to(cr, ridge.front().x, bottom);
  smooth_curve(cr, ridge);
  cairo_line_to(cr, ridge.back().x, bottom);
  cairo_close_path(cr);
  Pattern fill = linear_gradient({0, top}, {0, bottom}, {{0, top_colour}, {1, bottom_colour}});
  cairo_set_source(cr, fill.get());
  cairo_fill(cr);
}

void cloud(cairo_t* cr, Point centre, double width, Rgb light, Rgb shade, double alpha, std::uint32_t seed) {
  Lcg rng(seed);
  std::vector<Point> c;
  std::vector<double> r;
  const int puffs = 7;
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + 0.5) / puffs;
    // The sine makes the middle puffs largest: before the random factor, a cloud 100 wide has a
    // radius of 22 in the middle and about 12.7 at the ends.
    const double rr = width * (0.10 + 0.12 * std::sin(t * kPi)) * rng.between(0.85, 1.15);
    c.push_back({centre.x - width / 2 + t * width, centre.y - rr * 0.45 + rng.between(-2, 2)});
    r.push_back(rr);
  }
  auto body = [&](cairo_t* k) {
    circles(k, c, r);
    // A flat bar joins the puffs along the base, so no gaps show between them from below.
    cairo_rectangle(k, centre.x - width * 0.45, centre.y - width * 0.05, width * 0.9, width * 0.09);
    cairo_fill(k);
  };
  // Three layers, back to front: a shade moved 4 pixels down, the nearly sharp body, and smaller
  // white puffs shifted up and left as the lit side.
  soft_shadow(cr, body, 5, {0, 4}, shade, alpha * 0.55);
  soft_shadow(cr, body, 1.6, {0, 0}, light, alpha);
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        circles(k, c, r, {-width * 0.02, -width * 0.05}, 0.65);
        cairo_fill(k);
      },
      4, {0, 0}, palette::white, alpha * 0.55);
}

void cloud_streak(cairo_t* cr, Rect area, Rgb body, Rgb lit, double alpha) {
  auto shape = [area](cairo_t* k, double dy, double shrink) {
    cairo_save(k);
    cairo_translate(k, area.centre().x, area.centre().y + dy);
    cairo_scale(k, area.w / 2 * shrink, area.h / 2 * shrink);
    cairo_arc(k, 0, 0, 1, 0, 2 * kPi);
    // Path points are transformed as they are added, so the ellipse keeps its shape after the
    // restore and is filled in the caller's own space.
    cairo_restore(k);
    cairo_fill(k);
  };
  // Blur follows the streak's height: 20 high gives a blur of 7 for the body and 5 for the lit
  // part. The lit ellipse is smaller and lower, which brightens the underside.
  soft_shadow(
      cr, [&](cairo_t* k) { shape(k, 0, 1); }, area.h * 0.35, {0, 0}, body, alpha);
  soft_shadow(
      cr, [&](cairo_t* k) { shape(k, area.h * 0.28, 0.7); }, area.h * 0.25, {0, 0}, lit, alpha * 0.8);
}

void sun_rays(cairo_t* cr, Point centre, double inner, double outer, int rays, Rgb colour, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < rays; ++i) {
    const double a = i * 2 * kPi / rays;
    // Each ray fills 45% of its sector at the outer end. With 12 rays a sector is 30 degrees, half
    // is 6.75, and a ray spans 13.5 degrees; the inner end spans only 0.3 of that.
    const double half = kPi / rays * 0.45;
    cairo_move_to(cr, centre.x + std::cos(a - half * 0.3) * inner, centre.y + std::sin(a - half * 0.3) * inner);
    cairo_line_to(cr, centre.x + std::cos(a - half) * outer, centre.y + std::sin(a - half) * outer);
    cairo_line_to(cr, centre.x + std::cos(a + half) * outer, centre.y + std::sin(a + half) * outer);
    cairo_line_to(cr, centre.x + std::cos(a + half * 0.3) * inner, centre.y + std::sin(a + half * 0.3) * inner);
    cairo_close_path(cr);
  }
  Pattern fade = radial_gradient(centre, inner, outer, {{0, colour, alpha}, {1, colour, 0}});
  cairo_set_source(cr, fade.get());
  cairo_fill(cr);
  cairo_restore(cr);
}

// base is the left end of the ground line, and buildings are added to its right. Everything
// gathers in one path and is filled once, so touching walls and roofs merge into a single
// silhouette without seams.
void village(cairo_t* cr, Point base, double scale, Rgb colour, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_scale(cr, scale, scale);
  cairo_new_path(cr);
  double x = 0;
  for (int i = 0; i < 5; ++i) {
    if (i == 2) {
      // The church: a tower with a spire.
      cairo_rectangle(cr, x, -26, 7, 26);
      cairo_move_to(cr, x - 1, -26);
      cairo_line_to(cr, x + 3.5, -38);
      cairo_line_to(cr, x + 8, -26);
      cairo_close_path(cr);
      cairo_rectangle(cr, x + 7, -13, 14, 13);
      cairo_move_to(cr, x + 6, -13);
      cairo_line_to(cr, x + 14, -19);
      cairo_line_to(cr, x + 22, -13);
      cairo_close_path(cr);
      // The nave's roof ends at x + 22, so a step of 24 leaves a gap of 2 before the next house.
      x += 24;
      continue;
    }
    const double w = rng.between(9, 13), h = rng.between(6, 9), roof = rng.between(4, 6);
    cairo_rectangle(cr, x, -h, w, h);
    cairo_move_to(cr, x - 1, -h);
    cairo_line_to(cr, x + w / 2, -h - roof);
    cairo_line_to(cr, x + w + 1, -h);
    cairo_close_path(cr);
    x += w + rng.between(2, 5);
  }
  set_source(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void grass(cairo_t* cr, Rect area, Rgb dark, Rgb light, int blades, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < blades; ++i) {
    const double x = rng.between(area.x, area.right());
    const double depth = rng.next();
    // One draw sets both place and size: blades lower in the area count as nearer and grow longer.
    // Lengths run from 3 * 0.6 = 1.8 at the back to just under 7 * 1.6 = 11.2 at the front.
    const double y = area.y + area.h * (0.15 + 0.85 * depth);
    const double h = rng.between(3, 7) * (0.6 + depth);
    const double lean = rng.between(-3, 3);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, x + lean * 0.4, y - h * 0.8, x + lean, y - h);
    set_source(cr, mix(dark, light, rng.next()), rng.between(0.35, 0.8));
    cairo_set_line_width(cr, rng.between(0.6, 1.3));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The trunk is painted first and tapers up to 0.6 of the height; the crown is centred at 0.66, so
// its puffs cover the trunk's cut top.
void leafy_tree(cairo_t* cr, Point base, double height, Rgb crown_dark, Rgb crown_light, Rgb trunk,
                std::uint32_t seed) {
  Lcg rng(seed);
  const double tw = height * 0.07;
  cairo_new_path(cr);
  cairo_move_to(cr, base.x - tw, base.y);
  cairo_curve_to(cr, base.x - tw * 0.5, base.y - height * 0.3, base.x - tw * 0.4, base.y - height * 0.45,
                 base.x - tw * 0.35, base.y - height * 0.6);
  cairo_line_to(cr, base.x + tw * 0.35, base.y - height * 0.6);
  cairo_curve_to(cr, base.x + tw * 0.4, base.y - height * 0.45, base.x + tw * 0.5, base.y - height * 0.3, base.x + tw,
                 base.y);
  cairo_close_path(cr);
  Pattern bark = linear_gradient({base.x - tw, 0}, {base.x + tw, 0},
                                 {{0, mix(trunk, palette::white, 0.15)}, {1, mix(trunk, palette::black, 0.35)}});
  cairo_set_source(cr, bark.get());
  cairo_fill(cr);
  const Point crown{base.x, base.y - height * 0.66};
  const double cr_w = height * 0.36;
  // The first layer sits lower, with bigger and darker puffs; the second is raised, smaller and
  // lighter, which leaves shadow under the crown. At height 100 the radii run from about 11.5 to
  // 17.3, then from about 9.2 to 13.8.
  for (int layer = 0; layer < 2; ++layer) {
    const int n = 11;
    for (int i = 0; i < n; ++i) {
      const double a = rng.between(0, 2 * kPi);
      const double d = rng.between(0, 1) * cr_w * 0.75;
      const Point c{crown.x + std::cos(a) * d * 1.1,
                    crown.y + std::sin(a) * d * 0.8 + (layer == 0 ? cr_w * 0.1 : -cr_w * 0.08)};
      const double rr = cr_w * rng.between(0.32, 0.48) * (layer == 0 ? 1.0 : 0.8);
      Pattern fill =
          radial_gradient({c.x - rr * 0.35, c.y - rr * 0.4}, 0, rr * 1.3,
                          {{0, layer == 0 ? mix(crown_dark, crown_light, 0.5) : crown_light}, {1, crown_dark}});
      cairo_set_source(cr, fill.get());
      cairo_arc(cr, c.x, c.y, rr, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
}

void bare_tree(cairo_t* cr, Point base, double height, Rgb colour, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  set_source(cr, colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // An angle of -kPi / 2 points up the screen. At height 100 the trunk is 38 long and 7 wide, and
  // after four steps of 0.66 the last twigs are about 1.3 wide.
  branch(cr, rng, base, -kPi / 2 + rng.between(-0.1, 0.1), height * 0.38, height * 0.07, 4);
  cairo_restore(cr);
}

void gallows_silhouette(cairo_t* cr, Point base, double height, Rgb colour) {
  const double w = height * 0.06;
  const double beam = height * 0.62;
  cairo_save(cr);
  set_source(cr, colour);
  cairo_rectangle(cr, base.x - w / 2, base.y - height, w, height);
  cairo_rectangle(cr, base.x - w, base.y - height, beam, w * 0.9);
  cairo_fill(cr);
  cairo_move_to(cr, base.x, base.y - height * 0.72);
  cairo_line_to(cr, base.x + beam * 0.42, base.y - height + w * 0.5);
  cairo_set_line_width(cr, w * 0.7);
  cairo_stroke(cr);
  // The rope and its noose.
  const double rx = base.x + beam * 0.78;
  cairo_move_to(cr, rx, base.y - height + w * 0.9);
  cairo_line_to(cr, rx, base.y - height * 0.66);
  cairo_set_line_width(cr, w * 0.28);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, rx, base.y - height * 0.6);
  cairo_scale(cr, 0.75, 1);
  cairo_arc(cr, 0, 0, height * 0.065, 0, 2 * kPi);
  // Restored before the stroke, so that the squeeze narrows only the loop and not the thickness of
  // its line.
  cairo_restore(cr);
  cairo_set_line_width(cr, w * 0.28);
  cairo_stroke(cr);
  // Its foot: a low mound of planks.
  cairo_rectangle(cr, base.x - w * 2.2, base.y - w * 0.6, w * 4.4, w * 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

void birds(cairo_t* cr, Rect area, int count, Rgb colour, double alpha, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 0; i < count; ++i) {
    const Point c{rng.between(area.x, area.right()), rng.between(area.y, area.bottom())};
    const double s = rng.between(3, 6);
    // Two mirrored curves meet at c, the body, with the wing tips slightly above it.
    cairo_move_to(cr, c.x - s, c.y - s * 0.35);
    cairo_curve_to(cr, c.x - s * 0.6, c.y - s * 0.7, c.x - s * 0.2, c.y - s * 0.5, c.x, c.y);
    cairo_curve_to(cr, c.x + s * 0.2, c.y - s * 0.5, c.x + s * 0.6, c.y - s * 0.7, c.x + s, c.y - s * 0.35);
    set_source(cr, colour, alpha);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void stars(cairo_t* cr, Rect area, int count, std::uint32_t seed) {
  Lcg rng(seed);
  for (int i = 0; i < count; ++i) {
    const Point c{rng.between(area.x, area.right()), rng.between(area.y, area.bottom())};
    // One draw decides size, opacity and flare together, so the biggest stars are also the
    // brightest. About one in seven passes 0.86 and gets a faint cross.
    const double bright = rng.next();
    const double r = 0.4 + bright * 0.9;
    set_source(cr, mix(palette::parchment, palette::white, 0.6), 0.35 + bright * 0.6);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_fill(cr);
    if (bright > 0.86) {
      cairo_move_to(cr, c.x - r * 4, c.y);
      cairo_line_to(cr, c.x + r * 4, c.y);
      cairo_move_to(cr, c.x, c.y - r * 4);
      cairo_line_to(cr, c.x, c.y + r * 4);
      set_source(cr, palette::white, 0.35);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
}

void lightning(cairo_t* cr, Point from, Point to, std::uint32_t seed) {
  Lcg rng(seed);
  std::vector<Point> bolt{from};
  const int steps = 9;
  for (int i = 1; i < steps; ++i) {
    const double t = double(i) / steps;
    // Only x is jittered, by up to 9 either way, so the bolt keeps running steadily towards its
    // end. The points are fixed before anything is drawn, which makes the glow and the bright core
    // follow the same line.
    bolt.push_back({from.x + (to.x - from.x) * t + rng.between(-9, 9), from.y + (to.y - from.y) * t});
  }
  bolt.push_back(to);
  auto trace = [&](cairo_t* k) {
    cairo_new_path(k);
    for (const Point& p : bolt) cairo_line_to(k, p.x, p.y);
    // A fork off the third bend.
    cairo_move_to(k, bolt[3].x, bolt[3].y);
    cairo_line_to(k, bolt[3].x + 14, bolt[3].y + 16);
    cairo_line_to(k, bolt[3].x + 11, bolt[3].y + 30);
  };
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        trace(k);
        cairo_set_line_width(k, 7);
        cairo_stroke(k);
      },
      9, {0, 0}, Rgb{0xB8, 0xD4, 0xFF}, 0.75);
  trace(cr);
  set_source(cr, Rgb{0xF4, 0xF8, 0xFF});
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

void rain(cairo_t* cr, Rect area, int drops, double alpha, std::uint32_t seed) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < drops; ++i) {
    // Drops slant to the right, so some start up to 20 left of the area to keep that edge from
    // looking thin. The clip cuts off whatever falls outside.
    const Point p{rng.between(area.x - 20, area.right()), rng.between(area.y, area.bottom())};
    const double len = rng.between(7, 15);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, p.x + len * 0.3, p.y + len);
    set_source(cr, Rgb{0xB8, 0xC8, 0xE0}, alpha * rng.between(0.4, 1.0));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void glow(cairo_t* cr, Point centre, double radius, double halo, Rgb colour, double alpha) {
  // Brightness falls fast within the radius and then trails off to nothing at halo, where the
  // filled circle ends without a visible edge. For radius 10 and halo 40 the stops lie at 0, 0.25,
  // 0.5 and 1. halo must be above 0 and no smaller than radius; the min keeps the third stop
  // within range.
  Pattern p = radial_gradient(centre, 0, halo,
                              {{0, colour, alpha},
                               {radius / halo, colour, alpha * 0.55},
                               {std::min(1.0, radius / halo * 2), colour, alpha * 0.18},
                               {1, colour, 0}});
  cairo_set_source(cr, p.get());
  cairo_arc(cr, centre.x, centre.y, halo, 0, 2 * kPi);
  cairo_fill(cr);
}

void board(cairo_t* cr, Rect area, double radius, BoardFinish finish, std::uint32_t seed) {
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        rounded_rect(k, area, radius);
        cairo_fill(k);
      },
      5, {2, 4}, palette::black, 0.45);
  rounded_rect(cr, area, radius);
  set_source(cr, mix(palette::wood_dark, palette::ink, 0.5));
  cairo_fill(cr);
  // The dark fill stays visible as an edge 1.5 wide, because everything up to the restore is
  // clipped to this inner shape.
  const Rect inner = area.inset(1.5);
  cairo_save(cr);
  rounded_rect(cr, inner, radius - 1);
  cairo_clip(cr);
  switch (finish) {
    case BoardFinish::honey:
    case BoardFinish::stained: {
      // Picks a whole number of rows near 22 thick: an inner height of 80 gives 4 rows of 20.
      // Thickness is capped at 22, so a height of 97 rounds to 4 rows but needs a fifth, which the
      // clip cuts short.
      const double plank = std::min(22.0, inner.h / std::max(1.0, std::round(inner.h / 22)));
      std::uint32_t n = seed;
      // The - 1 stops rounding in the repeated addition from adding a sliver of a row at the
      // bottom. Planks run 2 past each side so that their ends are hidden by the clip.
      for (double y = inner.y; y < inner.bottom() - 1; y += plank)
        draw_plank(cr, straight_plank({inner.x - 2, y + plank / 2}, {inner.right() + 2, y + plank / 2}, plank, ++n));
      if (finish == BoardFinish::stained) {
        set_source(cr, palette::wood_dark, 0.55);
        cairo_paint(cr);
      } else {
        set_source(cr, palette::gold, 0.12);
        cairo_paint(cr);
      }
      break;
    }
    case BoardFinish::parchment: {
      Pattern p = linear_gradient({0, inner.y}, {0, inner.bottom()},
                                  {{0, mix(palette::parchment, palette::white, 0.3)}, {1, palette::parchment_dark}});
      cairo_set_source(cr, p.get());
      cairo_paint(cr);
      mottle(cr, inner, palette::rope_dark, palette::white, 0.1, seed);
      break;
    }
    case BoardFinish::slate: {
      Pattern p =
          linear_gradient({0, inner.y}, {0, inner.bottom()}, {{0, Rgb{0x2C, 0x3A, 0x36}}, {1, Rgb{0x1C, 0x26, 0x24}}});
      cairo_set_source(cr, p.get());
      cairo_paint(cr);
      mottle(cr, inner, palette::black, Rgb{0xC8, 0xD0, 0xC8}, 0.07, seed);
      break;
    }
  }
  // Light on the upper edge.
  Pattern rim_light =
      linear_gradient({0, inner.y}, {0, inner.y + 5}, {{0, palette::white, 0.22}, {1, palette::white, 0}});
  cairo_set_source(cr, rim_light.get());
  cairo_paint(cr);
  cairo_restore(cr);
  // Only the wooden finishes get nails, and they come after the restore so that the clip cannot
  // cut them.
  if (finish != BoardFinish::parchment && finish != BoardFinish::slate) {
    for (Point p : {Point{area.x + 6, area.y + 6}, Point{area.right() - 6, area.y + 6},
                    Point{area.x + 6, area.bottom() - 6}, Point{area.right() - 6, area.bottom() - 6}})
      nail_head(cr, p, 1.8);
  }
}

// Looks sunken where board looks raised: the fill is darkest at the top, and a shadow instead of a
// light falls from the upper edge over the first 5 units.
void slot(cairo_t* cr, Rect area) {
  rounded_rect(cr, area, 4);
  set_source(cr, mix(palette::wood_dark, palette::ink, 0.5));
  cairo_fill(cr);
  const Rect inner = area.inset(1.5);
  cairo_save(cr);
  rounded_rect(cr, inner, 3);
  cairo_clip(cr);
  Pattern p = linear_gradient(
      {0, inner.y}, {0, inner.bottom()},
      {{0, palette::parchment_dark}, {0.35, palette::parchment}, {1, mix(palette::parchment, palette::white, 0.4)}});
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
  Pattern shadow = linear_gradient({0, inner.y}, {0, inner.y + 5}, {{0, palette::ink, 0.35}, {1, palette::ink, 0}});
  cairo_set_source(cr, shadow.get());
  cairo_paint(cr);
  cairo_restore(cr);
}

// Runs one rope to each upper corner, 12 in from the sides, leaning outwards by 4 at the top. Draw
// the board first, since the rope ends and nails lie on it.
void hanging_ropes(cairo_t* cr, Rect b, double top) {
  for (double side : {0.0, 1.0}) {
    const double x = b.x + 12 + side * (b.w - 24);
    cairo_move_to(cr, x + (side ? 4 : -4), top);
    cairo_line_to(cr, x, b.y + 4);
    set_source(cr, palette::rope_dark);
    cairo_set_line_width(cr, 3.2);
    // The path is kept for a second, thinner stroke, which leaves (3.2 - 1.8) / 2 = 0.7 of dark
    // edge on each side of the rope.
    cairo_stroke_preserve(cr);
    set_source(cr, palette::rope);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    nail_head(cr, {x, b.y + 5}, 2.4);
  }
}

void pinned_sheet(cairo_t* cr, Rect area, std::uint32_t seed) {
  Lcg rng(seed);
  // The corners are off by 1 so that the sheet looks hand cut. Shadow and sheet share this outline
  // and therefore stay matched.
  auto outline = [&](cairo_t* k) {
    cairo_new_path(k);
    cairo_move_to(k, area.x, area.y + 1);
    cairo_line_to(k, area.right() - 1, area.y);
    cairo_line_to(k, area.right(), area.bottom() - 1);
    cairo_line_to(k, area.x + 1, area.bottom());
    cairo_close_path(k);
  };
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        outline(k);
        cairo_fill(k);
      },
      8, {3, 6}, palette::black, 0.55);
  outline(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Pattern p = linear_gradient(
      {area.x, area.y}, {area.right(), area.bottom()},
      {{0, mix(palette::parchment, palette::white, 0.3)}, {0.6, palette::parchment}, {1, palette::parchment_dark}});
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
  mottle(cr, area, palette::rope_dark, palette::white, 0.11, seed);
  vignette(cr, area, palette::rope_dark, 0.35, 0.6);
  cairo_restore(cr);
  set_source(cr, palette::rope_dark, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Each pin casts its own small shadow before its head is painted; the head's gradient is centred
  // up and to the left for a glint.
  for (Point p2 : {Point{area.x + 10, area.y + 10}, Point{area.right() - 10, area.y + 10},
                   Point{area.x + 10, area.bottom() - 10}, Point{area.right() - 10, area.bottom() - 10}}) {
    soft_shadow(
        cr,
        [&](cairo_t* k) {
          cairo_arc(k, p2.x, p2.y, 3.2, 0, 2 * kPi);
          cairo_fill(k);
        },
        2, {1.5, 2}, palette::black, 0.5);
    cairo_arc(cr, p2.x, p2.y, 3.2, 0, 2 * kPi);
    Pattern head = radial_gradient({p2.x - 1, p2.y - 1}, 0, 4,
                                   {{0, mix(palette::accent_red, palette::white, 0.45)}, {1, palette::accent_red}});
    cairo_set_source(cr, head.get());
    cairo_fill(cr);
  }
}

// The frame lies inside a, taking w from each side. Draw the contents first, because the last step
// casts a shadow over them.
void wooden_frame(cairo_t* cr, Rect a, double w, std::uint32_t seed) {
  struct Side {
    Point from, to;
    std::vector<Point> outline;
  };
  const double r = a.right(), b = a.bottom();
  // Each side is a trapezoid cut at 45 degrees, so neighbours meet in a mitre. For a frame 100 by
  // 60 at the origin with w = 10, the top runs (0,0), (100,0), (90,10), (10,10).
  const Side sides[] = {
      {{a.x, a.y + w / 2}, {r, a.y + w / 2}, {{a.x, a.y}, {r, a.y}, {r - w, a.y + w}, {a.x + w, a.y + w}}},
      {{a.x, b - w / 2}, {r, b - w / 2}, {{a.x + w, b - w}, {r - w, b - w}, {r, b}, {a.x, b}}},
      {{a.x + w / 2, a.y}, {a.x + w / 2, b}, {{a.x, a.y}, {a.x + w, a.y + w}, {a.x + w, b - w}, {a.x, b}}},
      {{r - w / 2, a.y}, {r - w / 2, b}, {{r, a.y}, {r, b}, {r - w, b - w}, {r - w, a.y + w}}},
  };
  std::uint32_t n = seed;
  for (const Side& s : sides) draw_plank(cr, Plank{s.from, s.to, w, s.outline, ++n});
  // The frame's shadow on what it holds.
  const Rect inner{a.x + w, a.y + w, a.w - 2 * w, a.h - 2 * w};
  cairo_save(cr);
  // Confines the shadow to the opening; without the clip it would darken the frame itself as well.
  cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
  cairo_clip(cr);
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        cairo_rectangle(k, a.x - 20, a.y - 20, a.w + 40, a.h + 40);
        // The negative width reverses the winding, so the fill leaves a hole here and the shape is
        // a ring. Its blurred inner edge, moved right and down, falls mostly along the top and
        // left of the opening.
        cairo_rectangle(k, inner.right(), inner.y, -inner.w, inner.h);
        cairo_fill(k);
      },
      6, {2, 3}, palette::black, 0.55);
  cairo_restore(cr);
}

}  // namespace skin
