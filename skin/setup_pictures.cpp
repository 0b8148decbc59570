/*
 * Draws the setup window's header, footer, side line, buttons and pointers with cairo and hands
 * each back as an Image. Each drawing starts on a canvas of its own and is layered from the back
 * to the front, so the order of the calls decides what covers what. Coordinates stay in design
 * pixels, since the scale goes only to the Canvas. Pointers leave through keyed(), the other
 * pictures through opaque(). The last function goes the other way and turns a finished keyed Image
 * into PNG bytes with transparency.
 */
#include "skin/setup_pictures.h"

#include <cairo.h>

#include <stdexcept>
#include <string>

#include "skin/paint.h"
#include "skin/png_writer.h"
#include "skin/raster.h"

namespace skin {
namespace {

using namespace setup_palette;

// A letter tile of the game: a rounded blue square with a white capital T.
void letter_tile(cairo_t* cr, Rect r) {
  // The shape is drawn on the context passed to the callback, not on the tile's own, and must
  // match the rounded square filled next or the shadow would not line up with it.
  soft_shadow(cr, [&](cairo_t* c) {
    rounded_rect(c, r, r.w * 0.22);
    cairo_fill(c);
  }, r.w * 0.06, {0, r.w * 0.04}, navy, 0.35);
  rounded_rect(cr, r, r.w * 0.22);
  auto fill = linear_gradient({r.x, r.y}, {r.x, r.bottom()}, {{0, blue_light}, {1, blue_dark}});
  cairo_set_source(cr, fill.get());
  cairo_fill(cr);
  // Gloss over the upper half.
  rounded_rect(cr, r.inset(r.w * 0.06), r.w * 0.18);
  // The white fades to nothing at the tile's centre, and the gradient's clear end carries on
  // below, so the lower half stays as it was although the whole shape is filled.
  auto gloss = linear_gradient({r.x, r.y}, {r.x, r.centre().y}, {{0, palette::white, 0.35}, {1, palette::white, 0.0}});
  cairo_set_source(cr, gloss.get());
  cairo_fill(cr);
  select_font(cr, Face::sans_bold, r.h * 0.62);
  // The T sits left of centre to leave room for the digit: on the 44-pixel header tile it moves
  // 2.2 pixels left, and the digit starts 30.8 pixels in.
  const Point at = centred_text_origin(cr, "T", {r.centre().x - r.w * 0.05, r.centre().y + r.h * 0.02});
  shadowed_text(cr, "T", at, palette::white, navy, 0.35, {0, r.h * 0.03});
  // A small "2" for the game's second edition.
  select_font(cr, Face::sans_bold, r.h * 0.26);
  set_source(cr, palette::white, 0.9);
  cairo_move_to(cr, r.x + r.w * 0.70, r.y + r.h * 0.86);
  cairo_show_text(cr, "2");
  // Showing text leaves a current point behind; dropping it keeps it out of the caller's next
  // path.
  cairo_new_path(cr);
}

}  // namespace

Image setup_header(int scale) {
  Canvas canvas(kSetupWidth, kSetupHeaderHeight, scale);
  cairo_t* cr = canvas.cr();
  set_source(cr, palette::white);
  // White goes down first because the waves and the accent are translucent and need something to
  // blend with.
  cairo_paint(cr);
  // Soft blue waves on the right, fading into the white.
  for (int i = 0; i < 3; ++i) {
    // The waves start at 360, 420 and 480 and all run to the right edge, so they overlap there and
    // the tint deepens in steps.
    const double x0 = 360 + i * 60;
    cairo_move_to(cr, x0, kSetupHeaderHeight);
    cairo_curve_to(cr, x0 + 60, 20 + i * 6, x0 + 140, 50 - i * 10, kSetupWidth, 4 + i * 12);
    cairo_line_to(cr, kSetupWidth, kSetupHeaderHeight);
    cairo_close_path(cr);
    // Opacity at the right edge is 0.10, 0.15 and 0.20 for the three waves, and zero where each
    // begins, which hides its left end.
    auto wave = linear_gradient({x0, 0}, {kSetupWidth, 0}, {{0, blue_light, 0.0}, {1, blue_light, 0.10 + i * 0.05}});
    cairo_set_source(cr, wave.get());
    cairo_fill(cr);
  }
  letter_tile(cr, {16, 9, 44, 44});
  select_font(cr, Face::sans_bold, 25);
  set_source(cr, navy);
  cairo_move_to(cr, 74, 33);
  cairo_show_text(cr, "Tramvel 2.0");
  select_font(cr, Face::sans, 13);
  set_source(cr, blue);
  cairo_move_to(cr, 75, 51);
  cairo_show_text(cr, "Instalator");
  // The rule under the header, with a blue accent under the title.
  set_source(cr, rule);
  cairo_rectangle(cr, 0, kSetupHeaderHeight - 1, kSetupWidth, 1);
  cairo_fill(cr);
  auto accent = linear_gradient({0, 0}, {260, 0}, {{0, blue}, {0.7, blue, 0.8}, {1, blue, 0.0}});
  cairo_set_source(cr, accent.get());
  // Fills the two pixel rows directly above the rule, which has the bottom row to itself.
  cairo_rectangle(cr, 0, kSetupHeaderHeight - 3, 260, 2);
  cairo_fill(cr);
  return canvas.opaque();
}

Image setup_footer(int scale) {
  Canvas canvas(kSetupWidth, kSetupFooterHeight, scale);
  cairo_t* cr = canvas.cr();
  set_source(cr, footer);
  cairo_paint(cr);
  set_source(cr, rule);
  // The line takes the footer's top row, mirroring the one on the header's bottom row.
  cairo_rectangle(cr, 0, 0, kSetupWidth, 1);
  cairo_fill(cr);
  // The team's name, and the word Install large and faint beside it.
  select_font(cr, Face::sans_bold, 12);
  set_source(cr, blue_dark);
  cairo_move_to(cr, 18, 32);
  cairo_show_text(cr, "Ostrewo Team");
  select_font(cr, Face::sans, 9);
  set_source(cr, mix(blue_dark, footer, 0.45));
  cairo_move_to(cr, 18, 44);
  cairo_show_text(cr, "2006");
  select_font(cr, Face::sans_bold, 30);
  set_source(cr, mist);
  cairo_move_to(cr, 128, 40);
  cairo_show_text(cr, "Install");
  return canvas.opaque();
}

Image setup_side(int scale) {
  Canvas canvas(2, kSetupSideHeight, scale);
  cairo_t* cr = canvas.cr();
  // Both ends have the rule colour, so the side line meets the header's and footer's lines without
  // a visible step.
  auto line = linear_gradient({0, 0}, {0, kSetupSideHeight}, {{0, rule}, {0.5, mix(rule, blue_light, 0.35)}, {1, rule}});
  cairo_set_source(cr, line.get());
  cairo_paint(cr);
  return canvas.opaque();
}

Image setup_button(std::string_view label, int width, int height, SetupButton kind, Rgb background, int scale) {
  Canvas canvas(width, height, scale);
  cairo_t* cr = canvas.cr();
  set_source(cr, background);
  cairo_paint(cr);
  // The margins hold the outline and the shadow: a 96 x 30 button gets a body from 1.5 to 94.5
  // across and from 1 to 28 down, leaving more room below, where the shadow falls.
  const Rect body{1.5, 1.0, width - 3.0, height - 3.0};
  const double radius = height * 0.28;
  soft_shadow(cr, [&](cairo_t* c) {
    rounded_rect(c, body, radius);
    cairo_fill(c);
  }, 1.5, {0, 1}, navy, 0.22);
  rounded_rect(cr, body, radius);
  if (kind == SetupButton::primary) {
    auto fill = linear_gradient({0, body.y}, {0, body.bottom()}, {{0, blue_light}, {0.5, blue}, {1, blue_dark}});
    cairo_set_source(cr, fill.get());
    // Keeps the path, so the outline stroked after the branch follows the same shape in the colour
    // set here.
    cairo_fill_preserve(cr);
    set_source(cr, blue_dark);
  } else {
    auto fill = linear_gradient({0, body.y}, {0, body.bottom()}, {{0, palette::white}, {1, mist}});
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    set_source(cr, blue_light);
  }
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A highlight along the top inner edge.
  rounded_rect(cr, body.inset(1.0), radius - 1);
  auto gloss = linear_gradient({0, body.y}, {0, body.centre().y}, {{0, palette::white, 0.45}, {1, palette::white, 0.0}});
  cairo_set_source(cr, gloss.get());
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);

  // For a 96 x 30 button the size limit is 12.6 and the width limit 80, which leaves 8 pixels free
  // at each side.
  const double size = fit_font_size(cr, Face::sans_bold, label, height * 0.42, width - 16.0);
  select_font(cr, Face::sans_bold, size);
  const Point at = centred_text_origin(cr, label, body.centre());
  if (kind == SetupButton::primary)
    shadowed_text(cr, label, at, palette::white, navy, 0.35);
  else
    shadowed_text(cr, label, at, blue_dark, palette::white, 0.8);
  return canvas.opaque();
}

namespace {

// A pointer's outline, filled white and drawn round in black.
Image pointer(std::initializer_list<Point> outline) {
  Canvas canvas(kSetupCursorSize, kSetupCursorSize);
  cairo_t* cr = canvas.cr();
  polygon(cr, outline);
  set_source(cr, palette::white);
  cairo_fill_preserve(cr);
  // Round joins stop the sharp corners from growing long spikes, which would move the visible tip
  // away from the outline's point.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 1.2);
  set_source(cr, palette::black);
  cairo_stroke(cr);
  return canvas.keyed();
}

}  // namespace

Image setup_arrow_cursor() {
  return pointer({{1.5, 1.5}, {1.5, 18.5}, {5.6, 14.8}, {8.6, 21.4}, {11.2, 20.2}, {8.3, 13.8}, {13.6, 13.8}});
}

Image setup_hand_cursor() {
  // The index finger points up; the other fingers are folded into the palm.
  return pointer({{6.0, 2.8},   {7.5, 1.2},   {9.0, 2.8},   {9.0, 10.5},  {10.0, 9.5},  {12.0, 9.5},
                  {12.8, 10.6}, {13.6, 9.8},  {15.6, 9.9},  {16.3, 11.0}, {17.2, 10.6}, {19.0, 11.0},
                  {19.6, 12.4}, {19.6, 18.5}, {18.0, 22.5}, {17.0, 25.0}, {9.0, 25.0},  {7.2, 21.5},
                  {2.5, 16.5},  {2.2, 14.8},  {3.2, 14.0},  {4.6, 14.4},  {6.0, 16.0}});
}

std::vector<std::uint8_t> keyed_png(const Image& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are stepped by cairo's stride, which may be larger than four bytes per pixel times the
  // width.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = image.at(x, y);
      // Only an exact match with the key colour becomes clear. ARGB32 holds premultiplied colour,
      // so a clear pixel must be zero throughout, while an opaque one takes its channels
      // unchanged.
      const std::uint32_t pixel =
          c == palette::key ? 0u : 0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
      *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) = pixel;
    }
  // Cairo has to be told that the pixels were written behind its back before the surface is read
  // again.
  cairo_surface_mark_dirty(surface);
  std::vector<std::uint8_t> png = png_of(surface);
  cairo_surface_destroy(surface);
  return png;
}

}  // namespace skin
