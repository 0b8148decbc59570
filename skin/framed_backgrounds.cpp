// The framed screens: the level selection and the authors on parchment, the
// score chalkboard with its chalk frame and rules, the options' cloth with its
// gilt frames.
#include "skin/backgrounds.h"

#include "skin/background_parts.h"
#include "skin/frames.h"
#include "skin/paint.h"
#include "skin/raster.h"
#include "skin/rng.h"
#include "skin/scenery.h"

namespace skin {
namespace {

void parchment_ground(cairo_t* cr, Rect area, std::uint32_t seed) {
  paint_with(cr, linear_gradient({area.x, area.y}, {area.right() * 0.3, area.bottom()},
                                 {{0, mix(palette::parchment, palette::white, 0.25)},
                                  {0.6, palette::parchment},
                                  {1, palette::parchment_dark}}));
  mottle(cr, area, palette::rope_dark, palette::white, 0.10, seed);
}

// A pen sketch of the gallows with a hanging word below, faint on the parchment.
void ink_sketch(cairo_t* cr, Point base, double height, double alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set_source(cr, palette::ink, alpha);
  const double beam = height * 0.6;
  auto stroke = [&](double width) {
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  // Ground, post, beam and brace drawn as a quick hand would: slightly off-straight.
  cairo_move_to(cr, base.x - height * 0.3, base.y + 1);
  cairo_curve_to(cr, base.x, base.y - 2, base.x + height * 0.3, base.y + 2, base.x + height * 0.55, base.y);
  stroke(1.6);
  cairo_move_to(cr, base.x, base.y);
  cairo_curve_to(cr, base.x - 1.5, base.y - height * 0.4, base.x + 1.5, base.y - height * 0.7, base.x, base.y - height);
  stroke(2.2);
  cairo_move_to(cr, base.x - 6, base.y - height);
  cairo_curve_to(cr, base.x + beam * 0.3, base.y - height - 1.5, base.x + beam * 0.7, base.y - height + 1.5,
                 base.x + beam, base.y - height);
  stroke(2.2);
  cairo_move_to(cr, base.x, base.y - height * 0.78);
  cairo_line_to(cr, base.x + height * 0.22, base.y - height);
  stroke(1.6);
  const double rx = base.x + beam * 0.85;
  cairo_move_to(cr, rx, base.y - height);
  cairo_line_to(cr, rx, base.y - height * 0.8);
  stroke(1.2);
  // A figure, sketched.
  const double head = height * 0.07;
  cairo_arc(cr, rx, base.y - height * 0.8 + head, head, 0, 2 * kPi);
  stroke(1.4);
  const double neck = base.y - height * 0.8 + head * 2;
  cairo_move_to(cr, rx, neck);
  cairo_line_to(cr, rx, neck + height * 0.25);
  cairo_move_to(cr, rx - height * 0.1, neck + height * 0.16);
  cairo_line_to(cr, rx, neck + height * 0.06);
  cairo_line_to(cr, rx + height * 0.1, neck + height * 0.16);
  cairo_move_to(cr, rx - height * 0.08, neck + height * 0.42);
  cairo_line_to(cr, rx, neck + height * 0.25);
  cairo_line_to(cr, rx + height * 0.08, neck + height * 0.42);
  stroke(1.4);
  // The word being guessed, a few letters found: a letter or a blank per place.
  select_font(cr, Face::serif_bold_italic, height * 0.1);
  const char* letters[] = {"W", "", "S", "", "E", "", "E", "C"};
  const double step = height * 0.095;
  const double left = base.x - height * 0.3;
  for (int i = 0; i < 8; ++i) {
    const double x = left + i * step;
    const double y = base.y + height * 0.17;
    cairo_move_to(cr, x, y + 3);
    cairo_line_to(cr, x + step * 0.72, y + 3);
    stroke(1.1);
    if (*letters[i] != 0) {
      select_font(cr, Face::serif_bold_italic, height * 0.1);
      const double w = text_width(cr, letters[i]);
      text_at(cr, letters[i], {x + (step * 0.72 - w) / 2, y}, palette::ink, alpha);
    }
  }
  cairo_restore(cr);
}

}  // namespace

Image level_select_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  parchment_ground(cr, a, 21);
  // The level buttons stay in one centred column at their distance from the
  // top whatever the window's size, so no panel is painted behind them: the
  // parchment itself is their ground.
  ink_sketch(cr, {392, 292}, 190, 0.28);
  // The game keeps this frame at its size in a filled window.
  const double frame = frames::kLevelSelection.top;
  wooden_frame(cr, a, frame, 22);
  vignette(cr, a.inset(frame), palette::rope_dark, 0.35);
  return scene.finish(2.4, 23);
}

Image authors_background(int width, int height) {
  Scene scene(width, height, width, height);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  parchment_ground(cr, a, 31);
  vignette(cr, a, palette::rope_dark, 0.55, 0.55);
  // A printer's border: a gold rule and a fine ink rule, with diamonds at the corners.
  const Rect border = a.inset(7);
  double_rule(cr, border, 3.5, {4, palette::gold, 1.0, 1.6}, {2, palette::wood, 0.6, 0.8});
  for (Point c : {Point{border.x, border.y}, Point{border.right(), border.y}, Point{border.x, border.bottom()},
                  Point{border.right(), border.bottom()}})
    diamond(cr, c, 5);
  // A quill resting in the lower corner.
  cairo_save(cr);
  cairo_translate(cr, 30, 418);
  cairo_rotate(cr, -0.9);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 10, -6, 34, -8, 52, -4);
  cairo_curve_to(cr, 36, 2, 14, 3, 0, 0);
  set_source(cr, palette::wood, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, -8, 1);
  cairo_line_to(cr, 50, -4);
  set_source(cr, palette::wood_dark, 0.45);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  return scene.finish(2.2, 33);
}

Image scores_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  dark_wall(cr, a, 0.45, 81);
  // The chalkboard holds the whole screen: the level's title and arrows at the
  // top, the table (headings at y 128, rows 160 … 296) and the buttons at the
  // bottom. The controls keep their distances to the top or the bottom in a
  // filled window, so only a board reaching from near the top to near the
  // bottom lies under them at every size.
  // The game keeps this frame and the ledge at their thickness in a filled
  // window: the wood's inner edge lies on the band's.
  const double wood = 10;
  const frames::Band band = frames::kScores;
  const Rect frame{band.left - wood, band.top - wood, kClientWidth - band.left - band.right + 2 * wood,
                   kClientHeight - band.top - band.bottom + 2 * wood};
  soft_shadow(
      cr,
      [&](cairo_t* k) {
        cairo_rectangle(k, frame.x, frame.y, frame.w, frame.h);
        cairo_fill(k);
      },
      8, {3, 6}, palette::black, 0.6);
  const Rect slate{frame.x + 10, frame.y + 10, frame.w - 20, frame.h - 20};
  cairo_rectangle(cr, slate.x, slate.y, slate.w, slate.h);
  fill_with(
      cr, linear_gradient({0, slate.y}, {0, slate.bottom()}, {{0, Rgb{0x2E, 0x3E, 0x38}}, {1, Rgb{0x1E, 0x2A, 0x27}}}));
  cairo_new_path(cr);
  mottle(cr, slate, palette::black, Rgb{0xC8, 0xD4, 0xCC}, 0.06, 83);
  // Old chalk, wiped: faint broad smears.
  Lcg rng(84);
  cairo_save(cr);
  cairo_rectangle(cr, slate.x, slate.y, slate.w, slate.h);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 7; ++i) {
    const Point p{rng.between(slate.x, slate.right()), rng.between(slate.y, slate.bottom())};
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + 40, p.y - 12, p.x + 80, p.y + 10, p.x + rng.between(90, 160), p.y + rng.between(-10, 10));
    set_source(cr, Rgb{0xE0, 0xE6, 0xE0}, 0.035);
    cairo_set_line_width(cr, rng.between(14, 26));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A chalk doodle of the gallows in the corner, and the ledge with a stick of chalk.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, Rgb{0xE8, 0xEC, 0xE4}, 0.22);
  cairo_set_line_width(cr, 1.6);
  const Point g{470, 300};
  cairo_move_to(cr, g.x - 14, g.y);
  cairo_line_to(cr, g.x + 26, g.y);
  cairo_move_to(cr, g.x, g.y);
  cairo_line_to(cr, g.x, g.y - 52);
  cairo_line_to(cr, g.x + 30, g.y - 52);
  cairo_line_to(cr, g.x + 30, g.y - 44);
  cairo_move_to(cr, g.x, g.y - 40);
  cairo_line_to(cr, g.x + 12, g.y - 52);
  cairo_stroke(cr);
  cairo_arc(cr, g.x + 30, g.y - 39, 5, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_restore(cr);
  wooden_frame(cr, frame, wood, 85);
  const Rect ledge{frame.x + 30, frame.bottom() - 2, frame.w - 60, 8};
  board(cr, ledge, 2, BoardFinish::honey, 86);
  cairo_rectangle(cr, 420, ledge.y - 3, 22, 4);
  set_source(cr, Rgb{0xF2, 0xF0, 0xE8});
  cairo_fill(cr);
  vignette(cr, a, palette::black, 0.5, 0.5);
  return scene.finish(2.0, 87);
}

namespace {

// Chalk on the slate, drawn opaque in the colour a stroke of chalk leaves on
// it, so the colour-keyed picture needs no blending by the game.
constexpr Rgb kChalkRule{0x5E, 0x6C, 0x66};
constexpr Rgb kChalkLine{0x8C, 0x98, 0x91};

// A rule from x0 to x1, two pixels thick, whole pixels from y down: a keyed
// picture has no half-covered pixels, so a slanted line would break into steps.
void chalk_rule(cairo_t* cr, double x0, double x1, int y) {
  cairo_move_to(cr, x0, y + 1);
  cairo_line_to(cr, x1, y + 1);
  cairo_stroke(cr);
}

}  // namespace

Image score_table_rules(int width, int height, int first_row, int row_pitch, int rows, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_source(cr, kChalkRule);
  cairo_set_line_width(cr, 2);
  // Under the headings, then between the rows and under the last.
  chalk_rule(cr, 3, width - 3, 0);
  for (int r = 1; r <= rows; ++r) chalk_rule(cr, 6, width - 6, first_row + row_pitch * r - row_pitch / 6 - 1);
  return canvas.keyed();
}

Image level_choice_frame(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  stroke_rule(cr, Rect{2, 2, width - 4.0, height - 4.0}, Rule{9, kChalkLine, 1.0, 1.6});
  return canvas.keyed();
}

constexpr Rgb kOldGold{0xA8, 0x80, 0x3A};
constexpr Rgb kOldGoldDim{0x7A, 0x62, 0x34};

Image options_group_frame(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  // An old-gold line with a finer one inside it, quieter than the captions.
  double_rule(cr, Rect{2, 2, width - 4.0, height - 4.0}, 4, Rule{8, kOldGold, 1.0, 1.6}, Rule{5, kOldGoldDim, 1.0, 1.1});
  return canvas.keyed();
}

Image options_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  // Deep teal, like the cloth of a music room; captions on it are white and silver.
  paint_with(cr,
             radial_gradient({250, 140}, 20, 420,
                             {{0, Rgb{0x23, 0x5A, 0x52}}, {0.6, Rgb{0x17, 0x3A, 0x36}}, {1, Rgb{0x0E, 0x1E, 0x1E}}}));
  mottle(cr, a, palette::black, Rgb{0x6A, 0xA8, 0x98}, 0.05, 111);
  // Damask-like rows of faint diamonds.
  for (double y = 12; y < a.h; y += 24)
    for (double x = (static_cast<int>(y / 24) % 2) * 12; x < a.w; x += 24) {
      cairo_move_to(cr, x, y - 3);
      cairo_line_to(cr, x + 3, y);
      cairo_line_to(cr, x, y + 3);
      cairo_line_to(cr, x - 3, y);
      cairo_close_path(cr);
    }
  set_source(cr, palette::gold, 0.05);
  cairo_fill(cr);
  // A stave with notes, low on the left, and a horn low on the right, in faint gold.
  cairo_save(cr);
  set_source(cr, palette::gold, 0.16);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 14, 276 + i * 6);
    cairo_curve_to(cr, 60, 272 + i * 6, 110, 282 + i * 6, 170, 278 + i * 6);
  }
  cairo_stroke(cr);
  const Point notes[] = {{40, 292}, {70, 283}, {100, 289}, {132, 280}};
  for (const Point& n : notes) {
    cairo_save(cr);
    cairo_translate(cr, n.x, n.y);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, 1.35, 1);
    cairo_arc(cr, 0, 0, 3.4, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, n.x + 4.2, n.y - 1);
    cairo_line_to(cr, n.x + 4.2, n.y - 22);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A loudspeaker for the effects column.
  cairo_save(cr);
  cairo_translate(cr, 462, 250);
  cairo_move_to(cr, -26, -10);
  cairo_line_to(cr, -12, -10);
  cairo_line_to(cr, 6, -28);
  cairo_line_to(cr, 6, 28);
  cairo_line_to(cr, -12, 10);
  cairo_line_to(cr, -26, 10);
  cairo_close_path(cr);
  set_source(cr, palette::gold, 0.16);
  cairo_fill_preserve(cr);
  set_source(cr, palette::gold, 0.3);
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 1; i <= 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 8, 0, 10.0 * i, -0.7, 0.7);
  }
  set_source(cr, palette::gold, 0.22);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A gilt border, two lines inside the band the game keeps at its size in a
  // filled window.
  const double band = frames::kOptions.top;
  rounded_rect(cr, a.inset(band - 4), 6);
  set_source(cr, palette::gold, 0.55);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  rounded_rect(cr, a.inset(band - 1), 4);
  set_source(cr, palette::gold, 0.25);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  vignette(cr, a, palette::black, 0.45, 0.5);
  return scene.finish(2.0, 113);
}

}  // namespace skin
