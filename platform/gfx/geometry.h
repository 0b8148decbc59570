/*
 * Integer pixel geometry as plain values: the operations build new rectangles and leave their
 * operands unchanged. The right and bottom edges lie outside the rectangle, so two that only touch
 * share no pixel.
 */
#pragma once
#include <algorithm>

namespace gfx {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0, height = 0;
  friend bool operator==(Size, Size) = default;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  Size size() const { return {width, height}; }
  bool contains(Point p) const { return p.x >= left && p.y >= top && p.x < right() && p.y < bottom(); }
  // Rectangles that don't meet give a width or height of 0, never less: spans 0 to 10 and 20 to 30
  // give l = 20 and r = 10, so r - l = -10 becomes 0.
  Rect intersect(const Rect& o) const {
    int l = std::max(left, o.left), t = std::max(top, o.top);
    int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  Rect offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect unite(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    int l = std::min(left, o.left), t = std::min(top, o.top);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gfx
