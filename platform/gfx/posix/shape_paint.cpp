// Smooth scaling and antialiased shapes through Cairo.
#include "platform/gfx/shape_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace gfx::paint {
namespace {

struct CairoSurface {
  cairo_surface_t* s;
  ~CairoSurface() { cairo_surface_destroy(s); }
};
struct CairoContext {
  cairo_t* c;
  ~CairoContext() { cairo_destroy(c); }
};

cairo_surface_t* wrap(const Bitmap& b) {
  // Pixels are 0xFFRRGGBB, which is cairo's RGB24 layout with the same stride.
  return cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(b.data())), CAIRO_FORMAT_RGB24, b.width(),
      b.height(), b.width() * 4);
}

void setColor(cairo_t* c, Color col) { cairo_set_source_rgb(c, col.r() / 255.0, col.g() / 255.0, col.b() / 255.0); }

}  // namespace

void scaled(Bitmap& target, const Bitmap& pic, const Rect& dest, const Rect& area) {
  CairoSurface dst{wrap(target)}, src{wrap(pic)};
  CairoContext c{cairo_create(dst.s)};
  cairo_rectangle(c.c, area.left, area.top, area.width, area.height);
  cairo_clip(c.c);
  cairo_translate(c.c, dest.left, dest.top);
  cairo_scale(c.c, double(dest.width) / pic.width(), double(dest.height) / pic.height());
  cairo_set_source_surface(c.c, src.s, 0, 0);
  // Shrinking by more than a quarter averages every source pixel (a large
  // scene shown small would sparkle with the bilinear filter's skipped
  // pixels); nearer its size a picture is interpolated, which skips none.
  const bool shrinks = dest.width * 4 < pic.width() * 3 || dest.height * 4 < pic.height() * 3;
  cairo_pattern_set_filter(cairo_get_source(c.c), shrinks ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(c.c), CAIRO_EXTEND_PAD);
  cairo_paint(c.c);
  cairo_surface_flush(dst.s);
}

void roundShape(Bitmap& target, const Rect& clip, const Rect& abs, bool round, const Pen& pen, const Brush& brush) {
  CairoSurface dst{wrap(target)};
  CairoContext c{cairo_create(dst.s)};
  cairo_rectangle(c.c, clip.left, clip.top, clip.width, clip.height);
  cairo_clip(c.c);
  const double pw = pen.clear ? 0.0 : std::max(1, pen.width);
  const double x = abs.left + pw / 2, y = abs.top + pw / 2, w = abs.width - pw, h = abs.height - pw;
  if (round) {
    cairo_save(c.c);
    cairo_translate(c.c, x + w / 2, y + h / 2);
    cairo_scale(c.c, std::max(w, 1.0) / 2, std::max(h, 1.0) / 2);
    cairo_arc(c.c, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.c);
  } else {
    double rad = std::min(w, h) / 4;
    cairo_new_sub_path(c.c);
    cairo_arc(c.c, x + w - rad, y + rad, rad, -M_PI / 2, 0);
    cairo_arc(c.c, x + w - rad, y + h - rad, rad, 0, M_PI / 2);
    cairo_arc(c.c, x + rad, y + h - rad, rad, M_PI / 2, M_PI);
    cairo_arc(c.c, x + rad, y + rad, rad, M_PI, 3 * M_PI / 2);
    cairo_close_path(c.c);
  }
  if (!brush.clear) {
    setColor(c.c, brush.color);
    cairo_fill_preserve(c.c);
  }
  if (pw > 0) {
    setColor(c.c, pen.color);
    cairo_set_line_width(c.c, pw);
    cairo_stroke(c.c);
  }
  cairo_new_path(c.c);
  cairo_surface_flush(dst.s);
}

}  // namespace gfx::paint
