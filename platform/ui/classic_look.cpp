/*
 * Draws the controls' look from one-pixel-wide fillRect calls and drawText. ring() joins four
 * lines into one bevel ring, and the two-pixel edges nest a second ring one pixel further in. No
 * state is kept between calls, and the edges leave the middle of the rectangle unpainted, so a
 * control fills its own background.
 */
#include "platform/ui/classic_look.h"

#include <algorithm>

namespace ui::classic {
namespace {

void hLine(gfx::Canvas& c, int x, int y, int w, gfx::Color col) { c.fillRect({x, y, w, 1}, col); }
void vLine(gfx::Canvas& c, int x, int y, int h, gfx::Color col) { c.fillRect({x, y, 1, h}, col); }

// One ring of a bevel: `topLeft` along the top and left, `bottomRight` along the others.
void ring(gfx::Canvas& c, const gfx::Rect& r, gfx::Color topLeft, gfx::Color bottomRight) {
  // An inset rectangle can shrink to nothing: one 2 pixels wide has width 0 after an inset of 1.
  if (r.empty()) return;
  // The top and left lines stop a pixel short, which leaves the top-right and bottom-left corners
  // to the bottomRight colour.
  hLine(c, r.left, r.top, r.width - 1, topLeft);
  vLine(c, r.left, r.top, r.height - 1, topLeft);
  hLine(c, r.left, r.bottom() - 1, r.width, bottomRight);
  vLine(c, r.right() - 1, r.top, r.height, bottomRight);
}

gfx::Rect inset(const gfx::Rect& r, int by) { return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by}; }

}  // namespace

gfx::Font dialogFont() {
  gfx::Font f;
  f.name = "MS Sans Serif";
  f.height = -11;
  f.color = windowText;
  return f;
}

void raisedEdge(gfx::Canvas& c, const gfx::Rect& r) {
  ring(c, r, highlight, darkShadow);
  ring(c, inset(r, 1), light, shadow);
}

void pushedEdge(gfx::Canvas& c, const gfx::Rect& r) {
  ring(c, r, shadow, shadow);
  // Painted in the face colour so that the pushed edge covers the same two pixels as the raised
  // one.
  ring(c, inset(r, 1), face, face);
}

void sunkenEdge(gfx::Canvas& c, const gfx::Rect& r) {
  ring(c, r, shadow, highlight);
  ring(c, inset(r, 1), darkShadow, light);
}

void thinSunkenEdge(gfx::Canvas& c, const gfx::Rect& r) { ring(c, r, shadow, highlight); }

void etchedFrame(gfx::Canvas& c, const gfx::Rect& r) {
  // A grey rectangle with a white one a pixel lower right: a groove in the face.
  ring(c, {r.left + 1, r.top + 1, r.width - 1, r.height - 1}, highlight, highlight);
  // Both frames are a pixel smaller than r: for 20 x 10 each measures 19 x 9, and the white one
  // reaches the last row and column. Grey comes second and wins where they cross.
  const gfx::Rect g{r.left, r.top, r.width - 1, r.height - 1};
  hLine(c, g.left, g.top, g.width, shadow);
  vLine(c, g.left, g.top, g.height, shadow);
  hLine(c, g.left, g.bottom() - 1, g.width, shadow);
  vLine(c, g.right() - 1, g.top, g.height, shadow);
}

void outline(gfx::Canvas& c, const gfx::Rect& r, gfx::Color col) { ring(c, r, col, col); }

void focusRect(gfx::Canvas& c, const gfx::Rect& r) {
  if (r.empty()) return;
  // Walks the outline once so the dots keep their rhythm round the corners.
  int n = 0;
  auto dot = [&](int x, int y) {
    if (n++ % 2 == 0) c.fillRect({x, y, 1, 1}, windowText);
  };
  // Each side starts after the corner already visited: 4 x 3 takes 4 + 2 + 3 + 1 = 10 steps and
  // draws 5 dots. The extra conditions below keep a rectangle one pixel thick from being walked
  // back over itself.
  for (int x = r.left; x < r.right(); ++x) dot(x, r.top);
  for (int y = r.top + 1; y < r.bottom(); ++y) dot(r.right() - 1, y);
  for (int x = r.right() - 2; x >= r.left && r.height > 1; --x) dot(x, r.bottom() - 1);
  for (int y = r.bottom() - 2; y > r.top && r.width > 1; --y) dot(r.left, y);
}

void arrow(gfx::Canvas& c, const gfx::Rect& r, Arrow d, gfx::Color col, int size) {
  const bool vertical = d == Arrow::Up || d == Arrow::Down;
  // The triangle's base is 2 * size - 1 pixels, its height `size`.
  const int w = vertical ? 2 * size - 1 : size, h = vertical ? size : 2 * size - 1;
  const int x0 = r.left + (r.width - w) / 2, y0 = r.top + (r.height - h) / 2;
  // Size 4 gives lines of 1, 3, 5 and 7 pixels, each starting one pixel earlier to stay centred on
  // the tip. Up and Left have the tip at the low coordinate; Down and Right count back from the
  // far end.
  for (int i = 0; i < size; ++i) {
    const int len = 2 * i + 1;  // from the tip outwards
    switch (d) {
      case Arrow::Up: hLine(c, x0 + size - 1 - i, y0 + i, len, col); break;
      case Arrow::Down: hLine(c, x0 + size - 1 - i, y0 + size - 1 - i, len, col); break;
      case Arrow::Left: vLine(c, x0 + i, y0 + size - 1 - i, len, col); break;
      case Arrow::Right: vLine(c, x0 + size - 1 - i, y0 + size - 1 - i, len, col); break;
    }
  }
}

void checkMark(gfx::Canvas& c, const gfx::Rect& r, gfx::Color col) {
  const int x0 = r.left + (r.width - 7) / 2, y0 = r.top + (r.height - 7) / 2;
  // Three pixels thick: down two steps, then up four.
  static constexpr int tops[7] = {2, 3, 4, 3, 2, 1, 0};
  // The lowest column, i = 2, covers rows 4 to 6 and the last one rows 0 to 2, which makes the
  // mark 7 high.
  for (int i = 0; i < 7; ++i) vLine(c, x0 + i, y0 + tops[i], 3, col);
}

void text(gfx::Canvas& c, const std::string& s, gfx::Point at, const gfx::Font& font, bool enabled) {
  if (enabled) {
    c.drawText(s, at, font);
    return;
  }
  // A copy, since the disabled look replaces the font's own colour. The white text goes down
  // first, a pixel lower right; drawn second it would cover parts of the grey.
  gfx::Font f = font;
  f.color = highlight;
  c.drawText(s, {at.x + 1, at.y + 1}, f);
  f.color = shadow;
  c.drawText(s, at, f);
}

}  // namespace ui::classic
