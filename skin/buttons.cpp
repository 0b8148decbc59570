/*
 * Draws wooden plank buttons, marked with a text label or an arrow head, in an idle, hovered or
 * pressed look. Both kinds take the same path: a canvas at the asked scale, draw_plate for the
 * wood, then the mark centred on the face that draw_plate returns. As the mark follows that face,
 * a pressed button moves as one piece. The grain depends on a fixed seed and not on the look, so
 * changing looks does not reshuffle the wood.
 */
#include "skin/buttons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "skin/paint.h"
#include "skin/raster.h"
#include "skin/rng.h"

namespace skin {
namespace {

// The plank's thickness showing below its face while it is up.
constexpr double kLip = 2;

// The rim colour fills the whole outline first; top and bottom are the ends of the face's vertical
// gradient, painted over it.
struct Wood {
  Rgb top, bottom, rim, lip;
};

// The finish picks the face's two colours and the look then shifts them; the rim is the same for
// all. Pressed swaps the two ends, so its darker one is built from the unpressed bottom.
Wood wood_for(Finish finish, Look look) {
  const Rgb honey_top = mix(palette::wood, palette::gold, 0.55);
  const Rgb honey_bottom = mix(palette::wood, palette::gold, 0.12);
  const Rgb stained_top = mix(palette::wood_dark, palette::wood, 0.75);
  const Rgb stained_bottom = mix(palette::wood_dark, palette::ink, 0.25);
  const Rgb top = finish == Finish::honey ? honey_top : stained_top;
  const Rgb bottom = finish == Finish::honey ? honey_bottom : stained_bottom;
  const Rgb rim = mix(palette::wood_dark, palette::ink, 0.55);
  switch (look) {
    case Look::idle:
      return {top, bottom, rim, palette::wood_dark};
    case Look::hover:
      return {mix(top, palette::gold, 0.55), mix(bottom, palette::gold, 0.35), rim, palette::wood_dark};
    case Look::pressed:
      break;
  }
  // Pressed: lit from below, as a surface sunk below its surround is.
  return {mix(bottom, palette::wood_dark, 0.55), mix(top, palette::wood_dark, 0.3), rim, palette::wood_dark};
}

// Hashes the label, so the three looks of one button share a seed. The product wraps modulo 2^32,
// as unsigned arithmetic allows. Reading bytes as unsigned char keeps those above 127 from being
// sign-extended into the upper bits.
std::uint32_t seed_of(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Grain along the plank, faint enough to leave the label clean.
void grain(cairo_t* cr, Rect face, std::uint32_t seed, double strength) {
  Lcg rng(seed);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A face 26 high gives 26 / 3.2 = 8 lines; very low faces still get 3.
  const int lines = std::max(3, static_cast<int>(face.h / 3.2));
  for (int i = 0; i < lines; ++i) {
    const double base = face.y + (i + 0.5) * face.h / lines + rng.between(-0.6, 0.6);
    const double amplitude = rng.between(0.3, 0.9);
    const double wavelength = rng.between(30.0, 70.0);
    const double phase = rng.between(0.0, 2 * kPi);
    // Starting up to 20 left of the face staggers the strokes; the caller's clip cuts off what
    // sticks out.
    double x = face.x - rng.between(0, 20);
    while (x < face.right()) {
      const double run = rng.between(15.0, 60.0);
      cairo_new_path(cr);
      // After new_path there is no current point, so the first line_to acts as a move_to. Running
      // up to 2 past the right edge gives even the last stroke two points.
      for (double t = x; t <= std::min(x + run, face.right() + 2); t += 2)
        cairo_line_to(cr, t, base + amplitude * std::sin(t * 2 * kPi / wavelength + phase));
      const bool dark = rng.next() < 0.65;
      set_source(cr, dark ? palette::wood_dark : palette::parchment, (dark ? 0.30 : 0.16) * strength);
      cairo_set_line_width(cr, dark ? 0.8 : 0.7);
      cairo_stroke(cr);
      x += run + rng.between(3.0, 12.0);
    }
  }
  cairo_restore(cr);
}

struct Plate {
  Rect face;  // where the label goes
  double radius;
};

// The plank: outer rim, the lip under an unpressed face, the face and its shading.
Plate draw_plate(cairo_t* cr, int width, int height, Look look, Finish finish, std::uint32_t seed) {
  const Wood wood = wood_for(finish, look);
  // A plank 24 high gets 5.76, one 30 high is held at 6.5. The minimum of 3 keeps the reduced
  // radii below, down to radius - 1.5, positive.
  const double radius = std::clamp(height * 0.24, 3.0, 6.5);
  const Rect all{0, 0, double(width), double(height)};
  rounded_rect(cr, all, radius);
  set_source(cr, wood.rim);
  cairo_fill(cr);

  // Both faces are height - 4 high and lie 2 apart: at height 30 the raised one spans 1 to 27, the
  // pressed one 3 to 29 with the rim colour showing above it.
  const bool pressed = look == Look::pressed;
  // The face sits on top of the lip, or sunk onto it when pressed.
  const Rect face =
      pressed ? Rect{1, 1 + kLip, width - 2.0, height - 2 - kLip} : Rect{1, 1, width - 2.0, height - 2 - kLip};
  if (!pressed) {
    rounded_rect(cr, all.inset(1), radius - 1);
    set_source(cr, wood.lip);
    cairo_fill(cr);
  }
  cairo_save(cr);
  rounded_rect(cr, face, radius - 1);
  cairo_clip(cr);
  Pattern shade = linear_gradient({0, face.y}, {0, face.bottom()}, {{0, wood.top}, {1, wood.bottom}});
  cairo_set_source(cr, shade.get());
  cairo_paint(cr);
  grain(cr, face, seed, pressed ? 0.7 : 1.0);
  if (pressed) {
    // Shadow of the surround falling into the sunk face.
    Pattern inner = linear_gradient({0, face.y}, {0, face.y + 6}, {{0, palette::ink, 0.55}, {1, palette::ink, 0}});
    cairo_set_source(cr, inner.get());
    cairo_paint(cr);
    Pattern side = linear_gradient({face.x, 0}, {face.x + 4, 0}, {{0, palette::ink, 0.35}, {1, palette::ink, 0}});
    cairo_set_source(cr, side.get());
    cairo_paint(cr);
  } else {
    // Light catching the upper edge.
    cairo_move_to(cr, face.x + radius, face.y + 0.5);
    cairo_line_to(cr, face.right() - radius, face.y + 0.5);
    set_source(cr, look == Look::hover ? palette::white : palette::parchment, look == Look::hover ? 0.75 : 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (look == Look::hover) {
    // A golden rim inside the edge: the hovered plank seems lit.
    rounded_rect(cr, face.inset(0.8), radius - 1.5);
    set_source(cr, mix(palette::gold, palette::white, 0.35), 0.95);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  return {face, radius};
}

}  // namespace

Image plank_button(std::string_view label, int width, int height, Look look, Finish finish, double font_size,
                   int scale) {
  return plank_button(label, width, height, {0, 0, width, height}, look, finish, font_size, scale);
}

Image plank_button(std::string_view label, int width, int height, PlankPlace place, Look look, Finish finish,
                   double font_size, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, place.x, place.y);
  const Plate plate = draw_plate(cr, place.width, place.height, look, finish, seed_of(label));
  const Rect face = plate.face;

  // A font_size of zero or less means automatic: a plank 30 high wants 26 * 0.62 = 16.12.
  const double wanted = font_size > 0 ? font_size : std::min(17.0, face.h * 0.62);
  const double size = fit_font_size(cr, Face::sans_bold, label, wanted, face.w - 12);
  select_font(cr, Face::sans_bold, size);
  Point origin = centred_text_origin(cr, label, face.centre());
  // Whole coordinates keep the label's shift between raised and pressed at exactly 2, like the
  // face's.
  origin = {std::round(origin.x), std::round(origin.y)};
  // cairo_text_path needs a terminated string, which a string_view does not promise.
  const std::string text(label);
  if (look == Look::hover) {
    soft_shadow(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, origin.x, origin.y);
          cairo_text_path(c, text.c_str());
          cairo_fill(c);
        },
        3, {0, 0}, palette::gold, 0.9);
  }
  const Rgb colour = look == Look::idle    ? palette::parchment
                     : look == Look::hover ? Rgb{0xFF, 0xFA, 0xEC}
                                           : mix(palette::parchment, palette::gold, 0.45);
  shadowed_text(cr, label, origin, colour, palette::ink, look == Look::pressed ? 0.6 : 0.85);
  return canvas.keyed();
}

Image arrow_button(Direction direction, int width, int height, Look look, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  const Plate plate = draw_plate(cr, width, height, look, Finish::honey, direction == Direction::left ? 71 : 72);
  const Point c = plate.face.centre();
  // At 30 by 30 the face is 28 by 26, so half_h is 8.32 and depth 9.57, under the limit of 14.
  const double half_h = std::min(plate.face.h * 0.32, 9.0);
  const double depth = std::min(plate.face.w * 0.5, half_h * 1.15);
  // The sign mirrors tip and base about the centre, so one path serves both directions.
  const double sign = direction == Direction::left ? -1 : 1;
  auto head = [&](cairo_t* c2, double dx, double dy) {
    cairo_move_to(c2, c.x + sign * depth / 2 + dx, c.y + dy);
    cairo_line_to(c2, c.x - sign * depth / 2 + dx, c.y - half_h + dy);
    cairo_line_to(c2, c.x - sign * depth / 2 + dx, c.y + half_h + dy);
    cairo_close_path(c2);
  };
  if (look == Look::hover)
    soft_shadow(
        cr,
        [&](cairo_t* c2) {
          head(c2, 0, 0);
          cairo_fill(c2);
        },
        3, {0, 0}, palette::gold, 0.9);
  // The dark copy goes first, 1 lower, so that the head drawn over it leaves a shadow along its
  // lower edge.
  head(cr, 0, 1);
  set_source(cr, palette::ink, 0.8);
  cairo_fill(cr);
  head(cr, 0, 0);
  set_source(cr, look == Look::idle    ? palette::parchment
                 : look == Look::hover ? Rgb{0xFF, 0xFA, 0xEC}
                                       : mix(palette::parchment, palette::gold, 0.45));
  cairo_fill(cr);
  return canvas.keyed();
}

}  // namespace skin
