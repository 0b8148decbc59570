/*
 * Paints the parchment ribbons, the end-of-game scroll, tab labels, the tick coin, the keyboard
 * panel and the three level emblems. Each function that returns an Image makes its own Canvas,
 * draws through its cairo context and ends with keyed(). The context's current path is the shared
 * state: a caller lays out a shape, parchment_fill paints inside it and keeps it, and rim strokes
 * it and uses it up, so that order matters. Text follows a similar chain, in which the font is
 * selected before anything is measured, centred or drawn.
 */
#include "skin/emblems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "skin/paint.h"
#include "skin/raster.h"
#include "skin/rng.h"

namespace skin {
namespace {

// Serves both as the outline colour in rim and as the base of keyboard_panel, so a change here
// shows in both.
constexpr Rgb kRim = mix(palette::wood_dark, palette::ink, 0.45);

// Parchment shading over the current path, which is kept for the rim.
void parchment_fill(cairo_t* cr, Rect bounds, std::uint32_t seed, double darken = 0) {
  // The save and restore confine the clip to this function. Cairo does not keep the path in the
  // saved state, so the path held by cairo_clip_preserve outlives the restore, as long as nothing
  // drawn in between replaces it.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Pattern shade =
      linear_gradient({0, bounds.y}, {0, bounds.bottom()},
                      {{0, mix(mix(palette::parchment, palette::white, 0.25), palette::parchment_dark, darken)},
                       {0.55, mix(palette::parchment, palette::parchment_dark, darken)},
                       {1, mix(palette::parchment_dark, palette::rope_dark, 0.25 + darken * 0.5)}});
  cairo_set_source(cr, shade.get());
  cairo_paint(cr);
  mottle(cr, bounds, palette::rope_dark, palette::white, 0.10, seed);
  cairo_restore(cr);
}

// cairo_stroke clears the path, so a shape that needs another fill must be laid out again. The
// line width and the round join stay set on the context afterwards.
void rim(cairo_t* cr, double width = 1.6) {
  set_source(cr, kRim);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Ink letters pressed into the parchment: a light edge below each stroke.
void pressed_text(cairo_t* cr, std::string_view text, Point origin, Rgb colour) {
  shadowed_text(cr, text, origin, colour, palette::white, 0.55, {0, 1});
}

// A ribbon banner: a body with swallow-tailed ends folded behind it. Returns the body.
Rect ribbon(cairo_t* cr, Rect area, double banner_width, double centre_x, std::uint32_t seed) {
  // For an area 42 high, drop is round(6.72) = 7 and tail is 26. The body then runs from y 1.5 to
  // 33.5 and the tails, lowered by 7, end at 40.5, which leaves the same 1.5 margin at the bottom
  // as at the top.
  const double drop = std::round(area.h * 0.16);
  const double tail = std::min(26.0, area.h * 0.75);
  const double left = centre_x - banner_width / 2;
  const double right = centre_x + banner_width / 2;
  const Rect body{left + tail * 0.65, area.y + 1.5, banner_width - tail * 1.3, area.h - 3 - drop};
  // Side -1 is the left tail and 1 the right one. Both are painted before the body, which then
  // covers the 9 units by which each tail reaches under it.
  for (double side : {-1.0, 1.0}) {
    const double outer = side < 0 ? left + 1 : right - 1;
    const double inner = side < 0 ? body.x + 9 : body.right() - 9;
    const double top = body.y + drop;
    const double bottom = body.bottom() + drop;
    cairo_new_path(cr);
    cairo_move_to(cr, inner, top);
    cairo_line_to(cr, outer, top);
    // The notch of the swallow tail: subtracting side times the depth moves this point inwards on
    // both sides, by 10.92 for a tail of 26.
    cairo_line_to(cr, outer - side * tail * 0.42, (top + bottom) / 2);
    cairo_line_to(cr, outer, bottom);
    cairo_line_to(cr, inner, bottom);
    cairo_close_path(cr);
    // The bounds span the whole banner, so both tails share one shading and the clip cuts out the
    // part needed. Tails and body use seed + 1, seed + 2 and seed, which gives each its own
    // mottling.
    parchment_fill(cr, {left, top, banner_width, bottom - top}, seed + (side < 0 ? 1 : 2), 0.45);
    rim(cr);
    // The fold where the tail turns behind the body.
    const double edge = side < 0 ? body.x : body.right();
    // A triangle 9 wide and drop high, joining the body's lower corner to the lower edge of the
    // tail behind it.
    cairo_new_path(cr);
    cairo_move_to(cr, edge, body.bottom());
    cairo_line_to(cr, inner, bottom);
    cairo_line_to(cr, inner, body.bottom());
    cairo_close_path(cr);
    set_source(cr, mix(palette::rope_dark, palette::wood_dark, 0.5));
    cairo_fill_preserve(cr);
    rim(cr, 1.2);
  }
  rounded_rect(cr, body, 2.5);
  parchment_fill(cr, body, seed);
  rim(cr);
  // An area 34 high leaves a body of 34 - 3 - 5 = 26 and gets the rule; one 33 high leaves 25 and
  // goes without.
  if (body.h >= 26) {
    // A fine inner rule, as printed on a certificate.
    stroke_rule(cr, body.inset(3.5), {1.5, palette::rope_dark, 0.55, 0.8});
  }
  return body;
}

// A title line set in the serif, centred on `centre`, flanked by gold diamonds when there is room.
void title_line(cairo_t* cr, std::string_view text, Rect room, double size, Rgb colour, Point centre, bool ornaments) {
  // With ornaments 36 units are held back, 18 on each side, which makes room for diamonds centred
  // 11 from the text.
  const double fitted = fit_font_size(cr, Face::serif_bold, text, size, room.w - (ornaments ? 36 : 10));
  select_font(cr, Face::serif_bold, fitted);
  Point origin = centred_text_origin(cr, text, centre);
  // Centring can give a fractional origin. Rounding starts the letters on whole units, and the
  // diamonds follow because they are placed from the rounded value.
  origin = {std::round(origin.x), std::round(origin.y)};
  pressed_text(cr, text, origin, colour);
  if (ornaments) {
    const double w = text_width(cr, text);
    // Testing the left side is enough: callers that ask for ornaments pass the centre of the room
    // itself, so the right side has the same space but for rounding.
    if (origin.x - 14 > room.x) {
      diamond(cr, {origin.x - 11, centre.y}, 3.2);
      diamond(cr, {origin.x + w + 11, centre.y}, 3.2);
    }
  }
}

// Twelve rays, 30 degrees apart, alternate between 0.5 and 0.42 of size, so size is the full width
// across the long ones. At size 20 the disc has radius 5.6 and the rays start at 7, which leaves a
// gap round the disc. The rays join whatever path is already open, so the caller must start with
// an empty one.
void sun(cairo_t* cr, Point c, double size) {
  const double r = size * 0.28;
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double inner = r * 1.25, outer = size * (i % 2 ? 0.42 : 0.5);
    cairo_move_to(cr, c.x + std::cos(a - 0.16) * inner, c.y + std::sin(a - 0.16) * inner);
    cairo_line_to(cr, c.x + std::cos(a) * outer, c.y + std::sin(a) * outer);
    cairo_line_to(cr, c.x + std::cos(a + 0.16) * inner, c.y + std::sin(a + 0.16) * inner);
    cairo_close_path(cr);
  }
  set_source(cr, mix(palette::gold, palette::accent_red, 0.15));
  cairo_fill(cr);
  // The fill above emptied the path, so this arc begins without a line joining it to the last ray.
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  Pattern face = radial_gradient({c.x - r * 0.3, c.y - r * 0.3}, 0, r * 1.3,
                                 {{0, mix(palette::gold, palette::white, 0.6)}, {1, palette::gold}});
  cairo_set_source(cr, face.get());
  cairo_fill_preserve(cr);
  set_source(cr, mix(palette::gold, palette::wood, 0.6));
  cairo_set_line_width(cr, size * 0.05);
  cairo_stroke(cr);
}

void leaf(cairo_t* cr, Point c, double size) {
  // A maple leaf: five lobes round a centre, with a short stem.
  const double r = size * 0.5;
  // The outline is computed round the origin, and the translation and tilt put it in place. The
  // restore at the end undoes both, along with the line settings.
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, -0.25);
  cairo_new_path(cr);
  const int points = 10;
  // Points go round in steps of 18 degrees from the top, and the last repeats the first. Even ones
  // are tips and odd ones notches at 0.42 r. The lobe index runs from 0 to 4 twice, so the tip
  // straight below, at i = 10, has full length r before the squash brings it to 0.55 r.
  for (int i = 0; i <= points * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const int lobe = (i / 2) % 5;
    const double lobe_r = (lobe == 0 ? 1.0 : lobe == 1 || lobe == 4 ? 0.92 : 0.62) * r;
    const double rr = i % 2 == 0 ? lobe_r : r * 0.42;
    const double y_squash = a > kPi * 0.25 && a < kPi * 0.75 ? 0.55 : 1.0;  // shallow notch above the stem
    cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr * y_squash);
  }
  cairo_close_path(cr);
  Pattern fill =
      linear_gradient({0, -r}, {0, r}, {{0, mix(palette::gold, palette::accent_red, 0.35)}, {1, palette::accent_red}});
  cairo_set_source(cr, fill.get());
  cairo_fill_preserve(cr);
  set_source(cr, mix(palette::accent_red, palette::ink, 0.5));
  cairo_set_line_width(cr, size * 0.045);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The stem and the middle vein are two subpaths of one stroke. The stem runs down to 0.95 r,
  // past the squashed tip at 0.55 r, so its end shows below the leaf.
  cairo_move_to(cr, 0, r * 0.25);
  cairo_line_to(cr, 0, r * 0.95);
  cairo_move_to(cr, 0, r * 0.2);
  cairo_line_to(cr, 0, -r * 0.75);
  set_source(cr, mix(palette::accent_red, palette::ink, 0.5));
  cairo_set_line_width(cr, size * 0.05);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void moon(cairo_t* cr, Point c, double size) {
  // The crescent: a disc with a second, offset disc taken out of it.
  const double r = size * 0.42;
  // The crescent is built in a group of its own because the erasing step below would otherwise cut
  // through whatever is already on the canvas.
  cairo_push_group(cr);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  Pattern fill = radial_gradient({c.x - r * 0.4, c.y}, 0, r * 1.2,
                                 {{0, mix(palette::parchment, palette::white, 0.5)},
                                  {1, mix(palette::parchment_dark, palette::accent_teal, 0.25)}});
  cairo_set_source(cr, fill.get());
  cairo_fill_preserve(cr);
  set_source(cr, mix(palette::accent_teal, palette::ink, 0.55));
  cairo_set_line_width(cr, size * 0.05);
  cairo_stroke(cr);
  // DEST_OUT removes what lies under the shape according to the source's alpha alone, so any
  // opaque colour would do in place of black. OVER must return before the next stroke.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_arc(cr, c.x + r * 0.5, c.y - r * 0.3, r * 0.85, 0, 2 * kPi);
  set_source(cr, palette::black);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The inner edge gets its outline back.
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  // Limits the next stroke to the original disc, so the offset circle is outlined just where it
  // cuts into the moon and not where it runs outside.
  cairo_clip(cr);
  cairo_arc(cr, c.x + r * 0.5, c.y - r * 0.3, r * 0.85, 0, 2 * kPi);
  set_source(cr, mix(palette::accent_teal, palette::ink, 0.55));
  cairo_set_line_width(cr, size * 0.05);
  cairo_stroke(cr);
  cairo_reset_clip(cr);
  // Popping the group also restores the state saved by the push, so a clip set by the caller is
  // back in force when the crescent is painted.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // A small star beside the crescent.
  const Point s{c.x + r * 0.75, c.y + r * 0.1};
  // The star fits inside the removed disc: its centre is about 0.47 r from that disc's centre and
  // its points reach 0.33 r further, which together stay under 0.85 r.
  const double sr = size * 0.14;
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double rr = i % 2 ? sr * 0.42 : sr;
    cairo_line_to(cr, s.x + std::cos(a) * rr, s.y + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  set_source(cr, palette::gold);
  cairo_fill(cr);
}

const char* level_name(Level level) {
  switch (level) {
    case Level::easy:
      return "poziom łatwy";
    case Level::medium:
      return "poziom średni";
    case Level::hard:
      // Leaves the switch for the return below, so a value outside the enum also gets a valid
      // string.
      break;
  }
  return "poziom trudny";
}

}  // namespace

// Drops any path left by the caller, since sun would fill it together with its rays. A level
// outside the enum draws nothing.
void draw_level_emblem(cairo_t* cr, Level level, Point centre, double size) {
  cairo_new_path(cr);
  switch (level) {
    case Level::easy:
      sun(cr, centre, size);
      return;
    case Level::medium:
      leaf(cr, centre, size);
      return;
    case Level::hard:
      moon(cr, centre, size);
      return;
  }
}

Image banner_title(std::string_view text, int width, int height, int banner_width, int centre_x, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  // The banner may be narrower than the picture and off its middle; what it does not cover stays
  // unpainted for keyed() to deal with.
  const Rect body = ribbon(cr, {0, 0, double(width), double(height)}, banner_width, centre_x, 11);
  title_line(cr, text, body, body.h * 0.66, palette::ink, body.centre(), true);
  return canvas.keyed();
}

Image authors_title(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  // Only the upper 42 rows: the first credit heading starts 45 rows below the title's top.
  const Rect body = ribbon(cr, {0, 0, double(width), 42}, width - 4, width / 2.0, 23);
  title_line(cr, "Autorzy", body, 24, palette::ink, body.centre(), true);
  return canvas.keyed();
}

Image question_title(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  const Rect body = ribbon(cr, {0, 0, double(width), double(height)}, width - 2, width / 2.0, 37);
  select_font(cr, Face::sans_bold, 10.5);
  const std::string kicker = "PRZERWANIE GRY";
  Point k = centred_text_origin(cr, kicker, {body.centre().x, body.y + 14});
  k = {std::round(k.x), std::round(k.y)};
  pressed_text(cr, kicker, k, mix(palette::accent_red, palette::wood_dark, 0.3));
  // Has to be measured while the small sans face is still selected, as title_line switches to the
  // serif.
  const double kw = text_width(cr, kicker);
  for (double side : {-1.0, 1.0}) {
    // Each rule starts 8 units from the text and runs 40 outwards. Both go into one path, stroked
    // once after the loop.
    const double from = side < 0 ? k.x - 8 : k.x + kw + 8;
    cairo_move_to(cr, from, body.y + 14);
    cairo_line_to(cr, from + side * 40, body.y + 14);
  }
  set_source(cr, palette::rope_dark, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Without ornaments only the width of the body matters for fitting, so the centre can sit at
  // 0.64 of the height, below the kicker.
  title_line(cr, "Czy chcesz zapisać wynik?", body, 21, palette::ink, {body.centre().x, body.y + body.h * 0.64}, false);
  return canvas.keyed();
}

Image end_title(Level level, bool won, int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  const double roll_w = 20;
  const double knob = 5;
  // The sheet starts 12 units in from either side while the rolls cover 1 to 19, so its straight
  // side edges end up hidden under them. The rolls must therefore be drawn after it.
  const Rect sheet{roll_w * 0.6, knob + 5, width - roll_w * 1.2, height - 2 * knob - 10};
  // The sheet, its top and bottom edges gently waved.
  cairo_new_path(cr);
  cairo_move_to(cr, sheet.x, sheet.y);
  cairo_curve_to(cr, sheet.x + sheet.w * 0.3, sheet.y - 3, sheet.x + sheet.w * 0.7, sheet.y + 3, sheet.right(),
                 sheet.y);
  cairo_line_to(cr, sheet.right(), sheet.bottom());
  // The lower edge is traced from right to left with its control points in reverse order, which
  // makes its wave run parallel to the upper one.
  cairo_curve_to(cr, sheet.x + sheet.w * 0.7, sheet.bottom() + 3, sheet.x + sheet.w * 0.3, sheet.bottom() - 3, sheet.x,
                 sheet.bottom());
  cairo_close_path(cr);
  parchment_fill(cr, sheet, won ? 301 : 302);
  rim(cr);
  // Double rule inside the sheet.
  const Rect rule = {sheet.x + roll_w * 0.6, sheet.y + 6, sheet.w - roll_w * 1.2, sheet.h - 12};
  double_rule(cr, rule, 2.5, {3, won ? palette::gold : mix(palette::rope_dark, palette::accent_red, 0.35), 0.9, 1.2},
              {2, palette::rope_dark, 0.5, 0.7});
  // The rolled ends: wooden dowels wrapped in the sheet.
  for (double x : {0.0, width - roll_w}) {
    const Rect roll{x + 1, knob, roll_w - 2, height - 2.0 * knob};
    // The knobs cover 1 to 7 at the top and height - 7 to height - 1 at the bottom. Each overlaps
    // the roll by 2 units, and the roll painted afterwards hides that overlap.
    for (double y : {1.0, height - 1.0 - knob - 1}) {
      rounded_rect(cr, {roll.x + 4, y, roll.w - 8, knob + 1}, 2);
      Pattern wood = linear_gradient(
          {roll.x, 0}, {roll.right(), 0},
          {{0, palette::wood_dark}, {0.4, mix(palette::wood, palette::gold, 0.35)}, {1, palette::wood_dark}});
      cairo_set_source(cr, wood.get());
      cairo_fill_preserve(cr);
      rim(cr, 1);
    }
    rounded_rect(cr, roll, roll.w / 2.6);
    Pattern curl = linear_gradient({roll.x, 0}, {roll.right(), 0},
                                   {{0, palette::parchment_dark},
                                    {0.35, mix(palette::parchment, palette::white, 0.4)},
                                    {0.75, palette::parchment_dark},
                                    {1, palette::rope_dark}});
    cairo_set_source(cr, curl.get());
    cairo_fill_preserve(cr);
    rim(cr);
    for (int turn = 1; turn <= 2; ++turn) {
      // Puts the lines at 0.45 and 0.70 of the left roll and at 0.55 and 0.30 of the right one, so
      // the two ends mirror each other. The exact comparison works because x comes straight from
      // the literal 0.0.
      const double tx = roll.x + roll.w * (x == 0 ? 0.25 * turn + 0.2 : 0.8 - 0.25 * turn);
      cairo_move_to(cr, tx, roll.y + 4);
      cairo_line_to(cr, tx, roll.bottom() - 4);
    }
    set_source(cr, palette::rope_dark, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  const Rgb colour = won ? mix(palette::accent_teal, palette::ink, 0.2) : palette::accent_red;
  const std::string headline = won ? "Gratulacje!" : "Koniec gry";
  title_line(cr, headline, rule, 42, colour, {width / 2.0, rule.y + rule.h * 0.40}, false);
  const std::string line = std::string(won ? "Wygrana" : "Przegrana") + "  ·  " + level_name(level);
  // This face must be selected before the centring and the width measurement below, both of which
  // depend on it.
  select_font(cr, Face::sans_bold, 14);
  Point origin = centred_text_origin(cr, line, {width / 2.0, rule.y + rule.h * 0.80});
  origin = {std::round(origin.x), std::round(origin.y)};
  pressed_text(cr, line, origin, mix(palette::ink, palette::wood, 0.3));
  const double lw = text_width(cr, line);
  // An emblem of size 20 reaches 10 from its centre, so an offset of 16 leaves 6 units between it
  // and the text.
  draw_level_emblem(cr, level, {origin.x - 16, rule.y + rule.h * 0.80}, 20);
  draw_level_emblem(cr, level, {origin.x + lw + 16, rule.y + rule.h * 0.80}, 20);
  return canvas.keyed();
}

Image tab_label(std::string_view text, int width, int height, Rgb ink, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  // The inset of 1 leaves room for the outer half of the 1.6 wide rim, which extends 0.8 beyond
  // the path.
  const Rect plate{1, 1, width - 2.0, height - 2.0};
  rounded_rect(cr, plate, 4);
  // The seed grows with the length in bytes, so labels of equal byte length get the same mottling.
  parchment_fill(cr, plate, 41 + static_cast<std::uint32_t>(text.size()));
  rim(cr);
  // The size starts at 0.62 of the plate's height, capped at 15: a label 20 high has a plate of 18
  // and starts from 11.16 before the text is fitted to the width.
  const double size = fit_font_size(cr, Face::sans_bold, text, std::min(15.0, plate.h * 0.62), plate.w - 10);
  select_font(cr, Face::sans_bold, size);
  Point origin = centred_text_origin(cr, text, plate.centre());
  origin = {std::round(origin.x), std::round(origin.y)};
  pressed_text(cr, text, origin, ink);
  return canvas.keyed();
}

Image choice_marker(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  const Point c{width / 2.0, height / 2.0};
  // The 1 taken off keeps the rim inside the picture. The smaller side must exceed 8 for the inner
  // ring, at r - 3, to have a positive radius.
  const double r = std::min(width, height) / 2.0 - 1;
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  Pattern coin = radial_gradient({c.x - r * 0.35, c.y - r * 0.4}, 0, r * 1.4,
                                 {{0, mix(palette::gold, palette::white, 0.55)},
                                  {0.5, palette::gold},
                                  {1, mix(palette::gold, palette::wood, 0.5)}});
  cairo_set_source(cr, coin.get());
  cairo_fill_preserve(cr);
  rim(cr);
  cairo_arc(cr, c.x, c.y, r - 3, 0, 2 * kPi);
  set_source(cr, mix(palette::gold, palette::wood, 0.6), 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The tick, with a light edge under it as if stamped into the metal.
  auto tick = [&](double dy) {
    cairo_move_to(cr, c.x - r * 0.45, c.y + r * 0.02 + dy);
    cairo_line_to(cr, c.x - r * 0.1, c.y + r * 0.38 + dy);
    cairo_line_to(cr, c.x + r * 0.48, c.y - r * 0.36 + dy);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Width, caps and joins belong to the context and not to the path, so setting them once serves
  // both ticks. The width has to be set again here because the ring left it at 0.8.
  cairo_set_line_width(cr, 2.6);
  // The white tick goes first and 0.8 lower; the ink tick then covers most of it and leaves a thin
  // light edge underneath.
  tick(0.8);
  set_source(cr, palette::white, 0.5);
  cairo_stroke(cr);
  tick(0);
  set_source(cr, palette::ink);
  cairo_stroke(cr);
  return canvas.keyed();
}

Image keyboard_panel(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  // Square outside: the picture fills an opaque panel, so keyed corners would show as holes of magenta.
  const Rect outer{0, 0, double(width), double(height)};
  cairo_rectangle(cr, outer.x, outer.y, outer.w, outer.h);
  set_source(cr, kRim);
  cairo_fill(cr);
  // Frame: stained planks, mitred at the corners by the clip.
  cairo_save(cr);
  rounded_rect(cr, outer.inset(1), 2);
  cairo_clip(cr);
  draw_plank(cr, straight_plank({0, 5}, {double(width), 5}, 12, 501));
  draw_plank(cr, straight_plank({0, height - 5.0}, {double(width), height - 5.0}, 12, 502));
  draw_plank(cr, straight_plank({5, 0}, {5, double(height)}, 12, 503));
  draw_plank(cr, straight_plank({width - 5.0, 0}, {width - 5.0, double(height)}, 12, 504));
  // One wash darkens all four planks together, and the clip keeps it off the outer edge of the
  // panel.
  set_source(cr, palette::wood_dark, 0.35);
  cairo_paint(cr);
  cairo_restore(cr);
  // The well the letters stand in: near black, like the letter labels themselves.
  const Rect well{9, 9, width - 18.0, height - 18.0};
  // The gold line is centred 1.5 outside the well and is 1.2 wide, so its inner edge stays 0.9
  // clear and the well's fill does not cover it.
  rounded_rect(cr, well.inset(-1.5), 4);
  set_source(cr, palette::gold, 0.85);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  rounded_rect(cr, well, 3);
  Pattern depth = linear_gradient({0, well.y}, {0, well.bottom()},
                                  {{0, Rgb{0x0C, 0x08, 0x06}}, {1, mix(palette::ink, palette::wood_dark, 0.3)}});
  cairo_set_source(cr, depth.get());
  cairo_fill(cr);
  // One faint key cell behind each of the 5 × 7 letters (labels stand at left 19 + 24 i, top 16 + 24 j).
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col) {
      // Each cell starts 2.5 left of and 1.5 above its label, and 22 units on a pitch of 24 leave
      // gaps of 2. The last cell ends at 134.5 across and 180.5 down, so the panel must be at
      // least 143.5 by 189.5 for the grid to stay inside the well.
      const Rect key{16.5 + 24 * col, 14.5 + 24 * row, 22, 22};
      rounded_rect(cr, key, 3);
      set_source(cr, palette::wood_dark, 0.45);
      cairo_fill_preserve(cr);
      set_source(cr, palette::gold, 0.22);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  // Shadow of the frame falling into the well.
  cairo_save(cr);
  rounded_rect(cr, well, 3);
  cairo_clip(cr);
  // Drawn after the cells so that it also falls on the top row, which begins at 14.5 while the
  // shadow fades out at 17. Below that the gradient carries on at alpha 0, so painting the whole
  // clip changes nothing further down.
  Pattern top = linear_gradient({0, well.y}, {0, well.y + 8}, {{0, palette::black, 0.7}, {1, palette::black, 0}});
  cairo_set_source(cr, top.get());
  cairo_paint(cr);
  cairo_restore(cr);
  return canvas.keyed();
}

}  // namespace skin
