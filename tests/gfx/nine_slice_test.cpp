#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/canvas.h"
#include "platform/gfx/fonts.h"

namespace {

// A 12 × 10 picture: a red frame 2 pixels wide left and right, 1 on top and 3 at
// the bottom, round a white middle.
gfx::Bitmap framedPicture() {
  gfx::Bitmap b(12, 10, gfx::colors::red);
  for (int y = 1; y < 7; ++y)
    for (int x = 2; x < 10; ++x) b.setPixel(x, y, gfx::colors::white);
  return b;
}

TEST(NineSliced, TheFrameKeepsItsThicknessAtAnySize) {
  const gfx::Edges edges{2, 1, 2, 3};
  for (const gfx::Size size : {gfx::Size{12, 10}, gfx::Size{40, 25}, gfx::Size{200, 90}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const gfx::Bitmap out = gfx::nineSliced(framedPicture(), size, edges);
    ASSERT_EQ(out.size(), size);
    const int midX = size.width / 2, midY = size.height / 2;
    EXPECT_EQ(out.pixel(1, midY), gfx::colors::red) << "left edge";
    EXPECT_EQ(out.pixel(2, midY), gfx::colors::white) << "left edge is 2 wide";
    EXPECT_EQ(out.pixel(size.width - 2, midY), gfx::colors::red) << "right edge";
    EXPECT_EQ(out.pixel(size.width - 3, midY), gfx::colors::white) << "right edge is 2 wide";
    EXPECT_EQ(out.pixel(midX, 0), gfx::colors::red) << "top edge";
    EXPECT_EQ(out.pixel(midX, 1), gfx::colors::white) << "top edge is 1 high";
    EXPECT_EQ(out.pixel(midX, size.height - 3), gfx::colors::red) << "bottom edge";
    EXPECT_EQ(out.pixel(midX, size.height - 4), gfx::colors::white) << "bottom edge is 3 high";
  }
}

TEST(NineSliced, ASizeSmallerThanTheFrameIsScaledWhole) {
  const gfx::Bitmap out = gfx::nineSliced(framedPicture(), {3, 3}, {2, 1, 2, 3});
  EXPECT_EQ(out.size(), (gfx::Size{3, 3}));
}

// A 30 × 20 picture whose every pixel differs, so any slip in scaling shows,
// with the see-through colour (its bottom-left pixel) in each corner.
gfx::Bitmap shadedPicture() {
  gfx::Bitmap b(30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) b.setPixel(x, y, gfx::Color(std::uint32_t(x * 8) << 16 | std::uint32_t(y * 12) << 8 | 0x40));
  const gfx::Color key(0xFF00FF);
  for (const gfx::Point p : {gfx::Point{0, 0}, gfx::Point{29, 0}, gfx::Point{0, 19}, gfx::Point{29, 19}})
    b.setPixel(p.x, p.y, key);
  return b;
}

// A filled window repaints a picture in parts (a hover, an exposed strip);
// the parts must add up to what one whole paint gives, with no seam at the
// clip's edges or at the slices' borders.
TEST(NineSliced, PaintedInPartsItGivesTheWholePicturesPixels) {
  const gfx::Color under(0x00FF00);
  const gfx::Rect dest{7, 5, 151, 97};
  struct Case {
    const char* name;
    gfx::Edges frame;
    bool transparent;
  };
  for (const Case c : {Case{"framed", {5, 4, 6, 3}, false}, Case{"framed, see-through corners", {5, 4, 6, 3}, true},
                       Case{"plain scaled", {}, false}}) {
    SCOPED_TRACE(c.name);
    gfx::Fonts fonts;
    gfx::Bitmap whole(170, 110, under), parts(170, 110, under);
    const gfx::Bitmap pic = shadedPicture();
    auto paint = [&](gfx::Bitmap& target, const gfx::Rect& clip) {
      gfx::Canvas canvas(target, fonts, clip);
      if (c.frame.none())
        canvas.drawBitmap(pic, dest, c.transparent);
      else
        canvas.drawFramed(pic, dest, c.frame, c.transparent);
    };
    paint(whole, {0, 0, 170, 110});
    // Strips and blocks that cut through the corners, the edges and the middle.
    for (int y = 0; y < 110; y += 13)
      for (int x = 0; x < 170; x += 17) paint(parts, {x, y, 17, 13});
    // Smooth scaling steps in fixed point from the clip's corner, so a part may
    // be one level off the whole; what is left see-through must match exactly,
    // since it shapes the window.
    int worst = 0, holesDiffer = 0;
    for (int y = 0; y < 110; ++y)
      for (int x = 0; x < 170; ++x) {
        const gfx::Color a = whole.pixel(x, y), b = parts.pixel(x, y);
        if ((a == under) != (b == under)) ++holesDiffer;
        for (int shift : {0, 8, 16})
          worst = std::max(worst, std::abs(int((a.rgb >> shift) & 255) - int((b.rgb >> shift) & 255)));
      }
    EXPECT_EQ(holesDiffer, 0);
    EXPECT_LE(worst, 1);
    if (!c.frame.none()) {
      const gfx::Bitmap fitted = gfx::nineSliced(pic, dest.size(), c.frame);
      EXPECT_EQ(whole.pixel(dest.left + 40, dest.top + 30), fitted.pixel(40, 30)) << "as nineSliced fits it";
      EXPECT_EQ(whole.pixel(dest.left, dest.top), c.transparent ? under : gfx::Color(0xFF00FF)) << "a corner's key pixel";
      EXPECT_EQ(whole.pixel(dest.left + 1, dest.top), pic.pixel(1, 0)) << "corners keep their pixels";
    }
  }
}

}  // namespace
