#include <gtest/gtest.h>

#include "platform/gfx/canvas.h"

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

}  // namespace
