/*
 * Draws the three icons with cairo and packs them as PNG, SVG and ICO files. draw_icon chooses
 * between two sets of drawings: the large ones work in 48 units scaled to the wanted size, the
 * small ones work in pixels, with a Grid rounding 16 units to whole ones. icon_surface renders one
 * picture at one size for PNG and ICO, while icon_svg sends the large drawing to a vector surface.
 * The drawing functions share the cairo context as state: a shape becomes the current path, and a
 * fill or stroke uses it up, so the order of calls decides what lies on top.
 */
#include "skin/icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "skin/ico_writer.h"
#include "skin/paint.h"
#include "skin/png_writer.h"
#include "skin/raster.h"
#include "skin/setup_pictures.h"

namespace skin {
namespace {

// Shared by the large and the small game tile, so the edge keeps its colour where one drawing
// takes over from the other.
constexpr Rgb kRim = mix(palette::wood_dark, palette::ink, 0.45);

// Up to this size the icons are drawn on whole pixels from a 16-unit grid.
constexpr int kSmallUpTo = 24;

// ---- The large drawing, on a 48-unit grid ----

void fill_and_rim(cairo_t* cr, const Pattern& fill, Rgb rim, double width) {
  // Expects the shape as the current path. The fill keeps that path for the rim, and the stroke
  // then clears it, so the next shape starts afresh. The rim is centred on the outline: half of
  // `width` lies outside the shape, half covers the edge of the fill.
  cairo_set_source(cr, fill.get());
  cairo_fill_preserve(cr);
  set_source(cr, rim);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The rounded square every large icon but the setup one stands on, with a
// faint shadow under it and a gold rule inside its rim.
void large_tile(cairo_t* cr, Rgb top, Rgb bottom, Rgb rim) {
  const Rect tile{2, 2, 44, 44};
  rounded_rect(cr, {tile.x, tile.y + 1, tile.w, tile.h}, 8);
  set_source(cr, palette::ink, 0.25);
  cairo_fill(cr);
  rounded_rect(cr, tile, 8);
  fill_and_rim(cr, linear_gradient({0, tile.y}, {0, tile.bottom()}, {{0, top}, {1, bottom}}), rim, 1.5);
  rounded_rect(cr, tile.inset(3), 5.5);
  set_source(cr, palette::gold, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// A red letter tile with a parchment capital T, the game's letters as the player guesses them.
void large_letter(cairo_t* cr, Rect r) {
  // Corner radius and font size follow the rectangle, so the same code serves the 14-unit tile of
  // the game icon and the 10-unit one of the setup icon.
  rounded_rect(cr, r, r.w * 0.16);
  fill_and_rim(cr,
               linear_gradient({0, r.y}, {0, r.bottom()},
                               {{0, mix(palette::accent_red, palette::white, 0.2)},
                                {1, mix(palette::accent_red, palette::ink, 0.3)}}),
               mix(palette::accent_red, palette::ink, 0.55), 1.0);
  select_font(cr, Face::serif_bold, r.h * 0.85);
  const Point at = centred_text_origin(cr, "T", r.centre());
  // The dark copy goes first and 5% of the height lower, 0.7 units on a 14-unit tile, so it shows
  // as a shadow under the parchment letter.
  set_source(cr, palette::ink, 0.5);
  cairo_move_to(cr, at.x, at.y + r.h * 0.05);
  cairo_show_text(cr, "T");
  set_source(cr, palette::parchment);
  cairo_move_to(cr, at.x, at.y);
  cairo_show_text(cr, "T");
  // cairo_show_text leaves a current point behind the letter; a cairo_arc added by the caller
  // would be joined to it by a line.
  cairo_new_path(cr);
}

void large_game(cairo_t* cr) {
  large_tile(cr, mix(palette::parchment, palette::white, 0.35), palette::parchment_dark, kRim);
  // This gradient runs sideways across the post, which makes it lighter on the left. The beam is
  // lit from above and needs its own.
  const Pattern wood = linear_gradient({8, 0}, {16, 0}, {{0, mix(palette::wood, palette::rope, 0.3)}, {1, palette::wood}});
  cairo_rectangle(cr, 6, 37, 22, 3.5);
  fill_and_rim(cr, wood, palette::wood_dark, 0.8);
  // The brace is painted before the post and the beam, so that their edges cover its ends.
  polygon(cr, {{14, 20}, {14, 24.5}, {25, 13}, {20.5, 13}});
  fill_and_rim(cr, wood, palette::wood_dark, 0.8);
  cairo_rectangle(cr, 9.5, 9, 5, 28.5);
  fill_and_rim(cr, wood, palette::wood_dark, 0.8);
  cairo_rectangle(cr, 8, 8.5, 31, 4.5);
  fill_and_rim(cr, linear_gradient({0, 8.5}, {0, 13}, {{0, mix(palette::wood, palette::rope, 0.3)}, {1, palette::wood}}),
               palette::wood_dark, 0.8);
  // The rope, and the letter hanging from it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // x = 34 is the middle of the letter tile, 27 + 14 / 2. The line ends at 21.5, half a unit below
  // the tile's top, so the tile painted later hides its end.
  cairo_move_to(cr, 34, 13);
  cairo_line_to(cr, 34, 21.5);
  set_source(cr, palette::rope_dark);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  set_source(cr, palette::rope);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  large_letter(cr, {27, 21, 14, 14});
  // The word's remaining blanks.
  set_source(cr, palette::ink, 0.8);
  cairo_rectangle(cr, 30, 39, 5, 1.8);
  cairo_rectangle(cr, 37, 39, 5, 1.8);
  cairo_fill(cr);
}

// A cog of `teeth` teeth about `c`, as a path.
void cog_path(cairo_t* cr, Point c, double outer, double root, int teeth) {
  const double step = 2 * kPi / teeth;
  for (int i = 0; i < teeth; ++i) {
    // Angles are measured from the top, where the first tooth points. With 8 teeth a step is 45
    // degrees: the tip spans 9 degrees either side of the tooth's middle and the base 13.5, which
    // gives the sloping flanks.
    const double a = i * step - kPi / 2;
    const double half_tip = step * 0.2;
    const double half_base = step * 0.3;
    auto at = [&](double angle, double r) { return Point{c.x + r * std::cos(angle), c.y + r * std::sin(angle)}; };
    const Point p0 = at(a - half_base, root), p1 = at(a - half_tip, outer), p2 = at(a + half_tip, outer);
    if (i == 0)
      cairo_move_to(cr, p0.x, p0.y);
    else
      cairo_line_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
    cairo_line_to(cr, p2.x, p2.y);
    // The valley arc ends where the next tooth's base begins: with 8 teeth it runs from 13.5 to
    // 31.5 degrees past this one, and 45 - 13.5 is 31.5. cairo_arc itself adds the line from the
    // tip down to the arc's start.
    cairo_arc(cr, c.x, c.y, root, a + half_base, a + step - half_base);
  }
  cairo_close_path(cr);
}

Pattern gold_fill(double top, double bottom) {
  // `top` and `bottom` are heights in the caller's own units: 6 to 42 on the large grid, 0 to the
  // pixel size on the small one.
  return linear_gradient({0, top}, {0, bottom},
                         {{0, mix(palette::gold, palette::white, 0.35)}, {1, mix(palette::gold, palette::wood, 0.35)}});
}

void large_settings(cairo_t* cr) {
  large_tile(cr, mix(palette::wood, palette::rope, 0.25), palette::wood_dark, palette::ink);
  cog_path(cr, {24, 25}, 17.5, 13, 8);
  set_source(cr, palette::ink, 0.35);
  cairo_fill(cr);
  cog_path(cr, {24, 24}, 17.5, 13, 8);
  fill_and_rim(cr, gold_fill(6, 42), palette::wood_dark, 1.2);
  cairo_arc(cr, 24, 24, 8.5, 0, 2 * kPi);
  fill_and_rim(cr, linear_gradient({0, 16}, {0, 32}, {{0, palette::parchment}, {1, palette::parchment_dark}}),
               palette::wood_dark, 1.2);
  select_font(cr, Face::serif_bold, 13);
  const Point at = centred_text_origin(cr, "T", {24, 24});
  set_source(cr, palette::accent_red);
  cairo_move_to(cr, at.x, at.y);
  cairo_show_text(cr, "T");
  cairo_new_path(cr);
}

Pattern blue_fill(double top, double bottom) {
  return linear_gradient({0, top}, {0, bottom}, {{0, setup_palette::blue_light}, {1, setup_palette::blue_dark}});
}

Pattern cardboard_fill(double top, double bottom) {
  return linear_gradient({0, top}, {0, bottom},
                         {{0, mix(palette::rope, palette::parchment, 0.25)}, {1, mix(palette::rope, palette::rope_dark, 0.6)}});
}

void large_setup(cairo_t* cr) {
  // The open box: its inside, the flaps folded out, the front.
  polygon(cr, {{5, 27}, {9, 20}, {39, 20}, {43, 27}});
  fill_and_rim(cr, linear_gradient({0, 20}, {0, 27}, {{0, palette::wood_dark}, {1, palette::wood}}), palette::wood_dark,
               1.0);
  polygon(cr, {{5, 27}, {9, 20}, {3, 15}, {1, 22}});
  fill_and_rim(cr, cardboard_fill(15, 27), palette::wood_dark, 1.0);
  polygon(cr, {{43, 27}, {39, 20}, {45, 15}, {47, 22}});
  fill_and_rim(cr, cardboard_fill(15, 27), palette::wood_dark, 1.0);
  // The arrow going in, outlined in white so it stands off the box.
  auto arrow = [&] {
    // Only lays the path. It is needed twice, because the white stroke clears it before the blue
    // fill.
    polygon(cr, {{20, 2.5}, {28, 2.5}, {28, 17}, {35, 17}, {24, 30}, {13, 17}, {20, 17}});
  };
  arrow();
  set_source(cr, palette::white);
  // Half of this line, 1.75 units, falls outside the arrow. The blue rim then covers 0.5 of that,
  // which leaves 1.25 units of white.
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  arrow();
  fill_and_rim(cr, blue_fill(2.5, 30), setup_palette::navy, 1.0);
  // The front must come after the arrow: the tip reaches down to 30 and the front starts at 27, so
  // the last three units vanish into the box.
  cairo_rectangle(cr, 5, 27, 38, 18);
  fill_and_rim(cr, cardboard_fill(27, 45), palette::wood_dark, 1.2);
  large_letter(cr, {19, 30, 10, 10});
  // Tape across the front under the letter.
  set_source(cr, palette::parchment, 0.55);
  cairo_rectangle(cr, 6, 41, 36, 2);
  cairo_fill(cr);
}

// ---- The small drawing, on whole pixels of a 16-unit grid ----

class Grid {
 public:
  explicit Grid(int size) : size_(size) {}
  // Halves round away from zero: at 24 pixels a unit is 1.5 pixels, so unit 3 gives 4.5 and lands
  // on 5.
  int operator()(double unit) const { return static_cast<int>(std::lround(unit * size_ / 16.0)); }
  int size() const { return size_; }
  // A block from grid point (x0, y0) to (x1, y1), at least a pixel each way.
  void block(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour) const {
    // Both edges are rounded, not the width, so blocks that share a grid line meet without a gap
    // or overlap.
    const int l = (*this)(x0), t = (*this)(y0);
    cairo_rectangle(cr, l, t, std::max(1, (*this)(x1) - l), std::max(1, (*this)(y1) - t));
    set_source(cr, colour);
    cairo_fill(cr);
  }

 private:
  int size_;
};

// A one-pixel rim on the outermost pixels, round at the corners.
void small_tile(cairo_t* cr, const Grid& g, Rgb top, Rgb bottom, Rgb rim) {
  const double n = g.size();
  // With the path on pixel centres, the one-pixel rim covers whole pixels along the straight sides
  // instead of smearing over two.
  rounded_rect(cr, {0.5, 0.5, n - 1, n - 1}, n * 0.2);
  fill_and_rim(cr, linear_gradient({0, 0}, {0, n}, {{0, top}, {1, bottom}}), rim, 1.0);
}

// The letter tile: a red block with a T whose bar and stem are whole pixels, the
// stem centred (one or two pixels wider where the tile's inside is even).
void small_letter(cairo_t* cr, const Grid& g, double x0, double y0, double x1, double y1) {
  g.block(cr, x0, y0, x1, y1, palette::accent_red);
  const int l = g(x0), t = g(y0), r = g(x1), b = g(y1);
  const int stroke = std::max(1, g(1));
  const int inside = r - l - 2;
  // The space left beside the stem must be even to split equally. At 24 pixels the game's tile
  // runs from 14 to 21, so the inside is 5 and the stroke 2; the stem becomes 3, with one pixel
  // either side.
  const int stem = (inside - stroke) % 2 == 0 ? stroke : stroke + 1;
  set_source(cr, palette::parchment);
  cairo_rectangle(cr, l + 1, t + 1, inside, stroke);
  cairo_rectangle(cr, l + 1 + (inside - stem) / 2, t + 1 + stroke, stem, b - 1 - (t + 1 + stroke));
  cairo_fill(cr);
}

void small_game(cairo_t* cr, const Grid& g) {
  small_tile(cr, g, mix(palette::parchment, palette::white, 0.35), palette::parchment_dark, kRim);
  g.block(cr, 2, 12, 9, 13, palette::wood_dark);
  g.block(cr, 3, 3, 5, 12, palette::wood);
  g.block(cr, 3, 3, 13, 5, palette::wood);
  g.block(cr, 11, 5, 12, 7, palette::rope_dark);
  small_letter(cr, g, 9, 7, 14, 12);
}

void small_settings(cairo_t* cr, const Grid& g) {
  small_tile(cr, g, mix(palette::wood, palette::rope, 0.25), palette::wood_dark, palette::ink);
  const double n = g.size();
  const Point c{n / 2, n / 2};
  // The cog is sized in fractions of the icon and not snapped to the grid; it has six teeth here
  // against eight in the large drawing.
  cog_path(cr, c, n * 0.40, n * 0.29, 6);
  fill_and_rim(cr, gold_fill(0, n), palette::wood_dark, 1.0);
  cairo_arc(cr, c.x, c.y, n * 0.13, 0, 2 * kPi);
  set_source(cr, palette::wood_dark);
  cairo_fill(cr);
}

void small_setup(cairo_t* cr, const Grid& g) {
  g.block(cr, 2, 7, 14, 9, palette::wood_dark);
  // The dark block is one unit larger on each side than the cardboard painted over it, and what
  // remains visible is the rim.
  g.block(cr, 1, 9, 15, 15, palette::wood_dark);
  g.block(cr, 2, 10, 14, 14, mix(palette::rope, palette::rope_dark, 0.3));
  // The arrow: a shaft of whole pixels and a head whose flat top is on a pixel edge.
  const double n = g.size();
  g.block(cr, 6, 0, 10, 6, palette::white);
  g.block(cr, 7, 1, 9, 6, setup_palette::blue);
  const double outline = g(3.5), outline_top = g(5.5), outline_tip = g(11);
  // The right corner mirrors the left one instead of being rounded by itself: at 16 pixels 3.5
  // rounds to 4 and its mirror is 12, whereas rounding 12.5 would give 13 and a lopsided head.
  polygon(cr, {{outline, outline_top}, {n - outline, outline_top}, {n / 2, outline_tip}});
  set_source(cr, palette::white);
  cairo_fill(cr);
  const double head = g(4.5), head_top = g(6), head_tip = g(10);
  polygon(cr, {{head, head_top}, {n - head, head_top}, {n / 2, head_tip}});
  set_source(cr, setup_palette::blue);
  cairo_fill(cr);
}

// Draws the icon filling `size` × `size` of cr's user space.
void draw_icon(cairo_t* cr, IconKind kind, int size, bool small) {
  // The small drawings count in pixels, so they return before any scaling is applied.
  if (small) {
    const Grid g(size);
    switch (kind) {
      case IconKind::game: small_game(cr, g); return;
      case IconKind::settings: small_settings(cr, g); return;
      case IconKind::setup: small_setup(cr, g); return;
    }
  }
  cairo_save(cr);
  cairo_scale(cr, size / 48.0, size / 48.0);
  switch (kind) {
    case IconKind::game: large_game(cr); break;
    case IconKind::settings: large_settings(cr); break;
    case IconKind::setup: large_setup(cr); break;
  }
  cairo_restore(cr);
}

Surface icon_surface(IconKind kind, int size) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  Context cr(cairo_create(surface.get()));
  // A context made for a failed surface carries the error itself, so this one check covers both
  // creations.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create an icon surface");
  draw_icon(cr.get(), kind, size, size <= kSmallUpTo);
  cr.reset();
  // Pending drawing has to reach the pixel memory before straight_argb reads it directly.
  cairo_surface_flush(surface.get());
  return surface;
}

// The surface's pixels with the alpha taken out of the colours again.
std::vector<std::uint32_t> straight_argb(cairo_surface_t* surface) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t p;
      // Cairo keeps each ARGB32 pixel as one 32-bit number in the machine's byte order, so copying
      // it whole makes the shifts below right on any machine.
      std::memcpy(&p, data + y * stride + x * 4, 4);
      const std::uint32_t a = p >> 24;
      auto channel = [&](int shift) -> std::uint32_t {
        const std::uint32_t c = (p >> shift) & 0xFF;
        // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // Fully transparent pixels become 0, which also avoids dividing by zero.
        return a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
      };
      out.push_back(a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0));
    }
  return out;
}

}  // namespace

std::string icon_name(IconKind kind) {
  switch (kind) {
    case IconKind::game: return "tramvel";
    case IconKind::settings: return "tramvel-settings";
    case IconKind::setup: return "tramvel-setup";
  }
  return {};
}

std::vector<std::uint8_t> icon_png(IconKind kind, int size) {
  return png_of(icon_surface(kind, size).get());
}

std::vector<std::uint8_t> icon_svg(IconKind kind) {
  constexpr int kUnits = 256;
  std::vector<std::uint8_t> out;
  Surface surface(cairo_svg_surface_create_for_stream(
      [](void* closure, const unsigned char* data, unsigned int length) {
        // Cairo hands over the SVG text in pieces; each is appended to `out`, which therefore has
        // to outlive the writing.
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out, kUnits, kUnits));
  {
    Context cr(cairo_create(surface.get()));
    draw_icon(cr.get(), kind, kUnits, false);
    // Cairo errors stick to the context, so one check after the drawing catches a failure at any
    // earlier step.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot draw an SVG icon");
  }
  // Finishing writes out whatever is still held back. It must come before the status check, which
  // would otherwise miss write errors, and before `out` is returned.
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write an SVG icon");
  return out;
}

std::vector<std::uint8_t> icon_ico(IconKind kind) {
  std::vector<IconPicture> pictures;
  for (int size : kIconSizes) {
    if (size == 128) continue;  // Windows scales down from 256 where it needs it
    const Surface surface = icon_surface(kind, size);
    // A filled png makes ico_file store it as it stands, so the pixel list can stay empty; the
    // other sizes need straight alpha for their bitmaps.
    if (size == 256)
      pictures.push_back({size, {}, png_of(surface.get())});
    else
      pictures.push_back({size, straight_argb(surface.get()), {}});
  }
  return ico_file(pictures);
}

std::vector<Asset> icon_assets() {
  std::vector<Asset> assets;
  for (IconKind kind : {IconKind::game, IconKind::settings, IconKind::setup}) {
    const std::string name = icon_name(kind);
    for (int size : kIconSizes) assets.push_back({name + "-" + std::to_string(size) + ".png", icon_png(kind, size)});
    assets.push_back({name + ".svg", icon_svg(kind)});
    assets.push_back({name + ".ico", icon_ico(kind)});
  }
  return assets;
}

}  // namespace skin
