#include "platform/gfx/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace gfx {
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

// Smooth scaling for stretched backgrounds and title bars: `pic` fills `dest`,
// painted inside `area` only (both in target coordinates).
void paintScaled(Bitmap& target, const Bitmap& pic, const Rect& dest, const Rect& area) {
  CairoSurface dst{wrap(target)}, src{wrap(pic)};
  CairoContext c{cairo_create(dst.s)};
  cairo_rectangle(c.c, area.left, area.top, area.width, area.height);
  cairo_clip(c.c);
  cairo_translate(c.c, dest.left, dest.top);
  cairo_scale(c.c, double(dest.width) / pic.width(), double(dest.height) / pic.height());
  cairo_set_source_surface(c.c, src.s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c.c), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(c.c), CAIRO_EXTEND_PAD);
  cairo_paint(c.c);
  cairo_surface_flush(dst.s);
}

void setColor(cairo_t* c, Color col) { cairo_set_source_rgb(c, col.r() / 255.0, col.g() / 255.0, col.b() / 255.0); }

}  // namespace

Canvas::Canvas(Bitmap& target, Fonts& fonts)
    : target_(target), fonts_(fonts), clip_{0, 0, target.width(), target.height()} {}

Canvas::Canvas(Bitmap& target, Fonts& fonts, const Rect& clip) : Canvas(target, fonts) { clip_ = clip_.intersect(clip); }

Bitmap scaled(const Bitmap& picture, Size size) {
  Bitmap out(size.width, size.height);
  const Rect all{0, 0, size.width, size.height};
  if (!picture.empty() && !out.empty()) paintScaled(out, picture, all, all);
  return out;
}

void Canvas::push(const Rect& area) {
  saved_.emplace_back(origin_, clip_);
  Rect abs = area.offset(origin_.x, origin_.y);
  clip_ = clip_.intersect(abs);
  origin_ = {abs.left, abs.top};
}

void Canvas::pop() {
  origin_ = saved_.back().first;
  clip_ = saved_.back().second;
  saved_.pop_back();
}

void Canvas::fillRect(const Rect& r, Color c) {
  Rect a = r.offset(origin_.x, origin_.y).intersect(clip_);
  const std::uint32_t v = 0xFF000000u | c.rgb;
  for (int y = a.top; y < a.bottom(); ++y) std::fill_n(target_.row(y) + a.left, a.width, v);
}

void Canvas::drawBitmap(const Bitmap& pic, const Rect& dest, bool transparent) {
  if (pic.empty() || dest.empty()) return;
  Rect abs = dest.offset(origin_.x, origin_.y);
  Rect a = abs.intersect(clip_);
  if (a.empty()) return;
  const bool scaled = dest.width != pic.width() || dest.height != pic.height();
  if (scaled && !transparent) return paintScaled(target_, pic, abs, a);
  if (!scaled && !transparent) {
    for (int y = a.top; y < a.bottom(); ++y) {
      const std::uint32_t* src = pic.row(y - abs.top) + (a.left - abs.left);
      std::uint32_t* dst = target_.row(y) + a.left;
      for (int x = 0; x < a.width; ++x) dst[x] = src[x] | 0xFF000000u;
    }
    return;
  }
  const std::uint32_t key = 0xFF000000u | pic.transparentColor().rgb;
  for (int y = a.top; y < a.bottom(); ++y) {
    const int sy = scaled ? int((long long)(y - abs.top) * pic.height() / dest.height) : y - abs.top;
    const std::uint32_t* src = pic.row(sy);
    std::uint32_t* dst = target_.row(y);
    for (int x = a.left; x < a.right(); ++x) {
      const int sx = scaled ? int((long long)(x - abs.left) * pic.width() / dest.width) : x - abs.left;
      const std::uint32_t v = src[sx] | 0xFF000000u;
      if (!transparent || v != key) dst[x] = v;
    }
  }
}

void Canvas::drawText(const std::string& text, Point at, const Font& font) {
  if (clip_.empty()) return;
  fonts_.draw(target_, clip_, {at.x + origin_.x, at.y + origin_.y}, text, font);
}

void Canvas::drawShape(ShapeKind kind, const Rect& r, const Pen& pen, const Brush& brush) {
  Rect abs = r.offset(origin_.x, origin_.y);
  if (abs.intersect(clip_).empty()) return;
  const bool square = kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundSquare;
  if (square) {
    int side = std::min(abs.width, abs.height);
    abs = {abs.left + (abs.width - side) / 2, abs.top + (abs.height - side) / 2, side, side};
  }
  const bool round = kind == ShapeKind::Ellipse || kind == ShapeKind::Circle;
  const bool rounded = kind == ShapeKind::RoundRect || kind == ShapeKind::RoundSquare;
  if (!round && !rounded) {
    // Axis-aligned rectangles stay pixel-exact: the brush, then the pen inside the edge.
    const Rect o = abs.offset(-origin_.x, -origin_.y);
    const int pw = pen.clear ? 0 : std::max(1, pen.width);
    if (!brush.clear) fillRect(o, brush.color);
    if (pw > 0) {
      fillRect({o.left, o.top, o.width, pw}, pen.color);
      fillRect({o.left, o.bottom() - pw, o.width, pw}, pen.color);
      fillRect({o.left, o.top, pw, o.height}, pen.color);
      fillRect({o.right() - pw, o.top, pw, o.height}, pen.color);
    }
    return;
  }
  CairoSurface dst{wrap(target_)};
  CairoContext c{cairo_create(dst.s)};
  cairo_rectangle(c.c, clip_.left, clip_.top, clip_.width, clip_.height);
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

}  // namespace gfx
