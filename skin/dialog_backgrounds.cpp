// The windows that ask the player something: the name entry after a win, with
// the desk under its controls, the question and the exit window.
#include "skin/backgrounds.h"

#include "skin/background_parts.h"
#include "skin/paint.h"
#include "skin/raster.h"
#include "skin/scenery.h"

namespace skin {

Image name_entry_desk(int width, int height, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  const Rect desk{0, 0, double(width), double(height)};
  board(cr, desk, 8, BoardFinish::stained, 92);
  cairo_move_to(cr, desk.x + 14, desk.y + 7.5);
  cairo_line_to(cr, desk.right() - 14, desk.y + 7.5);
  set_source(cr, palette::gold, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return canvas.keyed();
}

Image name_entry_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  dark_wall(cr, a, 0.6, 91);
  // Warm light from above on the title, with faint rays.
  const Point light{277, 80};
  cairo_save(cr);
  for (int i = 0; i < 18; ++i) {
    const double a0 = i * 2 * kPi / 18;
    cairo_move_to(cr, light.x, light.y);
    cairo_arc(cr, light.x, light.y, 420, a0, a0 + kPi / 18);
    cairo_close_path(cr);
  }
  fill_with(cr, radial_gradient(light, 20, 320, {{0, palette::gold, 0.14}, {1, palette::gold, 0}}));
  cairo_restore(cr);
  cairo_new_path(cr);
  glow(cr, light, 90, 300, Rgb{0xFF, 0xD8, 0x90}, 0.4);
  // The desk under the name and points is a picture of its own (name_entry_desk),
  // which the game lays under those controls at every size.
  vignette(cr, a, palette::black, 0.55, 0.5);
  return scene.finish(2.0, 93);
}

Image question_background(int width, int height) {
  Scene scene(width, height, kClientWidth, kClientHeight);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  // The game behind seems dimmed: a dark wall in a cool tint.
  dark_wall(cr, a, 0.55, 101);
  set_source(cr, mix(palette::accent_teal, palette::ink, 0.7), 0.45);
  cairo_paint(cr);
  // The question card: title at 57..397 × 112..176, answers at y 192..220;
  // in a filled window they keep their places on the card as it grows.
  pinned_sheet(cr, {30, 88, 394, 156}, 102);
  // A noose hangs at the right, lit from the left.
  const double x = 488;
  auto noose = [&](cairo_t* k, double width) {
    cairo_new_path(k);
    cairo_move_to(k, x, -5);
    cairo_line_to(k, x, 186);
    cairo_set_line_width(k, width);
    cairo_stroke(k);
    cairo_save(k);
    cairo_translate(k, x, 214);
    cairo_scale(k, 0.72, 1);
    cairo_arc(k, 0, 0, 28, 0, 2 * kPi);
    cairo_restore(k);
    cairo_set_line_width(k, width);
    cairo_stroke(k);
  };
  soft_shadow(
      cr, [&](cairo_t* k) { noose(k, 6); }, 6, {8, 6}, palette::black, 0.6);
  set_source(cr, palette::rope_dark);
  noose(cr, 6);
  set_source(cr, palette::rope);
  noose(cr, 3.4);
  // Its knot.
  for (int i = 0; i < 6; ++i) {
    rounded_rect(cr, {x - 6, 172 + i * 3.2, 12, 3.4}, 1.6);
    set_source(cr, palette::rope);
    cairo_fill_preserve(cr);
    set_source(cr, palette::rope_dark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  vignette(cr, a, palette::black, 0.6, 0.45);
  return scene.finish(2.0, 103);
}

Image exit_background(int width, int height) {
  Scene scene(width, height, width, height);
  cairo_t* cr = scene.cr();
  const Rect a = scene.area();
  dark_wall(cr, a, 0.5, 121);
  glow(cr, {a.w / 2, 10}, 40, 190, Rgb{0xFF, 0xD8, 0x90}, 0.28);
  // Under the white question at y 8..24, above the answers at y 48.
  cairo_move_to(cr, 60, 34.5);
  cairo_line_to(cr, a.w - 60, 34.5);
  set_source(cr, palette::gold, 0.75);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  vignette(cr, a, palette::black, 0.55, 0.5);
  return scene.finish(2.0, 123);
}

}  // namespace skin
