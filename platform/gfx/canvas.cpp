#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gfx/shape_paint.h"

namespace gfx {
namespace {

Bitmap cropped(const Bitmap& picture, const Rect& r) {
  Bitmap part(r.width, r.height);
  for (int y = 0; y < r.height; ++y) std::copy_n(picture.row(r.top + y) + r.left, r.width, part.row(y));
  return part;
}

// `picture` fitted to `dest` (target coordinates), painted inside `area` only:
// copied where the sizes match, smoothly scaled otherwise. With `key`, the
// fitted picture's pixels of that colour are left out.
void paintFitted(Bitmap& target, const Bitmap& picture, const Rect& dest, const Rect& area, const std::uint32_t* key) {
  const Rect a = area.intersect(dest).intersect(Rect{0, 0, target.width(), target.height()});
  if (a.empty()) return;
  const bool same = dest.size() == picture.size();
  if (!key && !same) {
    paint::scaled(target, picture, dest, a);
    for (int y = a.top; y < a.bottom(); ++y)
      for (std::uint32_t* p = target.row(y) + a.left; p != target.row(y) + a.right(); ++p) *p |= 0xFF000000u;
    return;
  }
  // Keyed or copied: the visible part of the fitted picture, then its pixels.
  Bitmap scratch;
  const Bitmap* from = &picture;
  Point at{a.left - dest.left, a.top - dest.top};
  if (!same) {
    scratch.resize(a.width, a.height);
    paint::scaled(scratch, picture, dest.offset(-a.left, -a.top), Rect{0, 0, a.width, a.height});
    from = &scratch, at = {0, 0};
  }
  for (int y = 0; y < a.height; ++y) {
    const std::uint32_t* src = from->row(at.y + y) + at.x;
    std::uint32_t* dst = target.row(a.top + y) + a.left;
    for (int x = 0; x < a.width; ++x) {
      const std::uint32_t v = src[x] | 0xFF000000u;
      if (!key || v != *key) dst[x] = v;
    }
  }
}

// `picture` fitted to `dest` as a frame is (see nineSliced), painted inside `area` only.
// The frame is `inPicture` wide in the picture and `shown` wide in the result;
// the middle is the part `middle` of the picture (empty: all within the frame).
void paintFramed(Bitmap& target, const Bitmap& picture, const Rect& dest, const Rect& area, Edges shown,
                 Edges inPicture, Rect middle, const std::uint32_t* key) {
  const int pw = picture.width(), ph = picture.height();
  const int innerW = dest.width - shown.left - shown.right, innerH = dest.height - shown.top - shown.bottom;
  if (picture.empty() || innerW <= 0 || innerH <= 0 || pw - inPicture.left - inPicture.right <= 0 ||
      ph - inPicture.top - inPicture.bottom <= 0)
    return paintFitted(target, picture, dest, area, key);
  if (middle.empty())
    middle = {inPicture.left, inPicture.top, pw - inPicture.left - inPicture.right, ph - inPicture.top - inPicture.bottom};
  // Columns and rows: where each slice begins and ends in the picture, and
  // where it lies in the result. The frame's bands take the middle's part of
  // their length, so they meet it.
  const int srcX[][2] = {{0, inPicture.left}, {middle.left, middle.right()}, {pw - inPicture.right, pw}};
  const int dstX[] = {dest.left, dest.left + shown.left, dest.right() - shown.right, dest.right()};
  const int srcY[][2] = {{0, inPicture.top}, {middle.top, middle.bottom()}, {ph - inPicture.bottom, ph}};
  const int dstY[] = {dest.top, dest.top + shown.top, dest.bottom() - shown.bottom, dest.bottom()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect src{srcX[col][0], srcY[row][0], srcX[col][1] - srcX[col][0], srcY[row][1] - srcY[row][0]};
      const Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      // Each slice is scaled on its own, so no colour bleeds across a slice's border.
      if (src.empty() || dst.empty() || dst.intersect(area).empty()) continue;
      paintFitted(target, cropped(picture, src), dst, area, key);
    }
}

}  // namespace

Canvas::Canvas(Bitmap& target, Fonts& fonts)
    : target_(target), fonts_(fonts), clip_{0, 0, target.width(), target.height()} {}

Canvas::Canvas(Bitmap& target, Fonts& fonts, const Rect& clip) : Canvas(target, fonts) { clip_ = clip_.intersect(clip); }

Canvas::Canvas(Bitmap& target, Fonts& fonts, const Rect& clip, double scale) : Canvas(target, fonts, clip) {
  scale_ = scale > 0 ? scale : 1.0;
}

namespace {
int deviceLength(int v, double scale) { return scale == 1.0 ? v : static_cast<int>(std::lround(v * scale)); }
}  // namespace

Rect toDevice(const Rect& r, double scale) {
  const int l = deviceLength(r.left, scale), t = deviceLength(r.top, scale);
  return {l, t, deviceLength(r.right(), scale) - l, deviceLength(r.bottom(), scale) - t};
}

int Canvas::device(int v) const { return deviceLength(v, scale_); }

Rect Canvas::toDevice(const Rect& r) const { return gfx::toDevice(r.offset(origin_.x, origin_.y), scale_); }

Rect Canvas::area() const {
  if (scale_ == 1.0) return clip_.offset(-origin_.x, -origin_.y);
  // Every design pixel that touches the clip.
  const int l = static_cast<int>(std::floor(clip_.left / scale_)), t = static_cast<int>(std::floor(clip_.top / scale_));
  const int r = static_cast<int>(std::ceil(clip_.right() / scale_)), b = static_cast<int>(std::ceil(clip_.bottom() / scale_));
  return Rect{l, t, r - l, b - t}.offset(-origin_.x, -origin_.y);
}

Bitmap nineSliced(const Bitmap& picture, Size size, Edges frame) {
  Bitmap out(size.width, size.height);
  const Rect all{0, 0, size.width, size.height};
  paintFramed(out, picture, all, all, frame, frame, {}, nullptr);
  return out;
}

void Canvas::push(const Rect& area) {
  saved_.emplace_back(origin_, clip_);
  clip_ = clip_.intersect(toDevice(area));
  origin_ = {origin_.x + area.left, origin_.y + area.top};
}

void Canvas::pop() {
  origin_ = saved_.back().first;
  clip_ = saved_.back().second;
  saved_.pop_back();
}

void Canvas::fillRect(const Rect& r, Color c) { fillDevice(toDevice(r), c); }

void Canvas::fillDevice(const Rect& r, Color c) {
  const Rect a = r.intersect(clip_);
  const std::uint32_t v = 0xFF000000u | c.rgb;
  for (int y = a.top; y < a.bottom(); ++y) std::fill_n(target_.row(y) + a.left, a.width, v);
}

void Canvas::drawBitmap(const Bitmap& pic, const Rect& dest, bool transparent) {
  if (pic.empty() || dest.empty()) return;
  const Rect abs = toDevice(dest);
  const Rect a = abs.intersect(clip_);
  if (a.empty()) return;
  if (!transparent) return paintFitted(target_, pic, abs, a, nullptr);
  // See-through pictures scale by the nearest pixel, so the key colour stays exact.
  const bool scaled = abs.width != pic.width() || abs.height != pic.height();
  const std::uint32_t key = 0xFF000000u | pic.transparentColor().rgb;
  for (int y = a.top; y < a.bottom(); ++y) {
    const int sy = scaled ? int((long long)(y - abs.top) * pic.height() / abs.height) : y - abs.top;
    const std::uint32_t* src = pic.row(sy);
    std::uint32_t* dst = target_.row(y);
    for (int x = a.left; x < a.right(); ++x) {
      const int sx = scaled ? int((long long)(x - abs.left) * pic.width() / abs.width) : x - abs.left;
      const std::uint32_t v = src[sx] | 0xFF000000u;
      if (v != key) dst[x] = v;
    }
  }
}

void Canvas::drawFramed(const Bitmap& pic, const Rect& dest, Edges frame, bool transparent) {
  drawFramed(pic, dest, frame, frame, transparent);
}

void Canvas::drawFramed(const Bitmap& pic, const Rect& dest, Edges shown, Edges inPicture, bool transparent,
                        const Rect& middle) {
  if (pic.empty() || dest.empty()) return;
  const Rect abs = toDevice(dest);
  if (abs.intersect(clip_).empty()) return;
  const std::uint32_t key = 0xFF000000u | pic.transparentColor().rgb;
  const Edges onTarget{device(shown.left), device(shown.top), device(shown.right), device(shown.bottom)};
  paintFramed(target_, pic, abs, clip_, onTarget, inPicture, middle, transparent ? &key : nullptr);
}

void Canvas::drawText(const std::string& text, Point at, const Font& font) {
  if (clip_.empty()) return;
  const Point onTarget{device(at.x + origin_.x), device(at.y + origin_.y)};
  if (scale_ == 1.0) return fonts_.draw(target_, clip_, onTarget, text, font);
  Font scaled = font;
  scaled.height = device(font.height);
  fonts_.draw(target_, clip_, onTarget, text, scaled);
}

void Canvas::drawShape(ShapeKind kind, const Rect& r, const Pen& pen, const Brush& brush) {
  Rect abs = toDevice(r);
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
    const Rect& o = abs;
    const int pw = pen.clear ? 0 : std::max(1, device(std::max(1, pen.width)));
    if (!brush.clear) fillDevice(o, brush.color);
    if (pw > 0) {
      fillDevice({o.left, o.top, o.width, pw}, pen.color);
      fillDevice({o.left, o.bottom() - pw, o.width, pw}, pen.color);
      fillDevice({o.left, o.top, pw, o.height}, pen.color);
      fillDevice({o.right() - pw, o.top, pw, o.height}, pen.color);
    }
    return;
  }
  Pen onTarget = pen;
  if (scale_ != 1.0) onTarget.width = std::max(1, device(pen.width));
  paint::roundShape(target_, clip_, abs, round, onTarget, brush);
}

}  // namespace gfx
