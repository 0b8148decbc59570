#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gfx/shape_paint.h"

namespace gfx {
namespace {

}  // namespace

Canvas::Canvas(Bitmap& target, Fonts& fonts)
    : target_(target), fonts_(fonts), clip_{0, 0, target.width(), target.height()} {}

Canvas::Canvas(Bitmap& target, Fonts& fonts, const Rect& clip) : Canvas(target, fonts) { clip_ = clip_.intersect(clip); }

Bitmap scaled(const Bitmap& picture, Size size) {
  Bitmap out(size.width, size.height);
  const Rect all{0, 0, size.width, size.height};
  if (!picture.empty() && !out.empty()) paint::scaled(out, picture, all, all);
  return out;
}

Bitmap nineSliced(const Bitmap& picture, Size size, Edges frame) {
  const int pw = picture.width(), ph = picture.height();
  const int innerW = size.width - frame.left - frame.right, innerH = size.height - frame.top - frame.bottom;
  if (picture.empty() || innerW <= 0 || innerH <= 0 || pw - frame.left - frame.right <= 0 ||
      ph - frame.top - frame.bottom <= 0)
    return scaled(picture, size);
  Bitmap out(size.width, size.height);
  // Columns and rows: where each slice lies in the picture and in the result.
  const int srcX[] = {0, frame.left, pw - frame.right, pw}, dstX[] = {0, frame.left, size.width - frame.right, size.width};
  const int srcY[] = {0, frame.top, ph - frame.bottom, ph}, dstY[] = {0, frame.top, size.height - frame.bottom, size.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const Size dst{dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (src.empty() || dst.width <= 0 || dst.height <= 0) continue;
      Bitmap part(src.width, src.height);
      for (int y = 0; y < src.height; ++y)
        std::copy_n(picture.row(src.top + y) + src.left, src.width, part.row(y));
      const Bitmap fitted = dst == src.size() ? std::move(part) : scaled(part, dst);
      for (int y = 0; y < dst.height; ++y)
        std::copy_n(fitted.row(y), dst.width, out.row(dstY[row] + y) + dstX[col]);
    }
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
  if (scaled && !transparent) return paint::scaled(target_, pic, abs, a);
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
  paint::roundShape(target_, clip_, abs, round, pen, brush);
}

}  // namespace gfx
