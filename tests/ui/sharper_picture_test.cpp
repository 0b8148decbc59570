#include <gtest/gtest.h>

#include <future>
#include <string>

#include "headless_app.h"
#include "platform/ui/image.h"

namespace {

using namespace gfx::colors;
constexpr gfx::Color kGreen{0, 255, 0};

// A square picture in a frame: `frame` pixels of `edge` round `middle`.
gfx::Bitmap framed(int side, int frame, gfx::Color edge, gfx::Color middle) {
  gfx::Bitmap b(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const bool onFrame = x < frame || y < frame || x >= side - frame || y >= side - frame;
      b.row(y)[x] = (onFrame ? edge : middle).rgb;
    }
  return b;
}

// The skin's picture, 20 x 20 in a 2-pixel red frame, and its sharper drawing
// four times larger, 80 x 80 in an 8-pixel green frame: what is painted tells
// which of the two was used.
struct SharperPictureTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  ui::Image& image = form.add<ui::Image>("scene");
  int loads = 0;

  SharperPictureTest() {
    form.setBounds(0, 0, 200, 200);
    image.setPicture(framed(20, 2, red, blue));
    image.setStretch(true);
    image.setSharper([this] {
      ++loads;
      return framed(80, 8, kGreen, white);
    });
    form.show();
  }
  // Paints, and once a drawing on its way has arrived, paints what it repaints.
  const gfx::Bitmap& paintAt(int width, int height) {
    image.setBounds(0, 0, width, height);
    image.invalidate();
    h.paintSettled(form);
    return h.backend->window(form.windowId()).pixels;
  }
};

TEST_F(SharperPictureTest, IsPaintedOnlyWhereThePictureWouldGrowByMoreThanAQuarter) {
  struct Case {
    int width, height;
    gfx::Color middle;  // blue: the skin's picture; white: the sharper drawing
  };
  const Case cases[] = {
      {20, 20, blue},   // its own size
      {24, 25, blue},   // a quarter larger at most: the picture's softness does not show yet
      {26, 20, white},  // wider by more than a quarter
      {20, 26, white},  // taller by more than a quarter
      {160, 160, white},
      {10, 10, blue},   // smaller
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(paintAt(c.width, c.height).pixel(c.width / 2, c.height / 2), c.middle);
  }
}

TEST_F(SharperPictureTest, IsMadeWithoutKeepingAPaintWaitingAndRepaintsWhatWasPaintedMeanwhile) {
  std::promise<void> release;
  image.setSharper([this, go = release.get_future().share()] {
    go.wait();
    ++loads;
    return framed(80, 8, kGreen, white);
  });
  image.setBounds(0, 0, 100, 100);
  h.app.paintAll();
  const gfx::Bitmap& shown = h.backend->window(form.windowId()).pixels;
  EXPECT_EQ(shown.pixel(50, 50), blue) << "the picture, while the drawing is being made";
  EXPECT_TRUE(image.sharperPending());
  release.set_value();
  h.paintSettled(form);
  ASSERT_FALSE(image.sharperPending()) << "the drawing never arrived";
  EXPECT_EQ(shown.pixel(50, 50), white) << "what was painted meanwhile is painted again";
  EXPECT_EQ(shown.pixel(98, 98), kGreen);
  EXPECT_EQ(loads, 1);
}

TEST_F(SharperPictureTest, IsMadeOnceWhileLargeAndLetGoNearThePicturesSizeOrWhenDropped) {
  paintAt(100, 100);
  paintAt(120, 110);
  EXPECT_EQ(loads, 1) << "made once for all large paints";
  EXPECT_TRUE(image.holdsSharper());
  paintAt(20, 20);
  EXPECT_FALSE(image.holdsSharper()) << "let go at the picture's own size";
  paintAt(100, 100);
  EXPECT_EQ(loads, 2);
  image.dropSharper();
  EXPECT_FALSE(image.holdsSharper());
  EXPECT_EQ(paintAt(100, 100).pixel(50, 50), white) << "made again when painted large";
  EXPECT_EQ(loads, 3);

  image.setPicture(framed(20, 2, red, yellow));
  EXPECT_FALSE(image.hasSharper()) << "a new picture is not the one the drawing was made for";
  EXPECT_EQ(paintAt(100, 100).pixel(50, 50), yellow);
  EXPECT_EQ(loads, 3);
}

TEST_F(SharperPictureTest, IsLetGoWhenNothingHasBeenRepaintedForAWhileAndMadeAgainWhenNeeded) {
  paintAt(100, 100);
  h.app.runFor(ui::SharperDrawing::kRest / 2);
  paintAt(100, 100);
  h.app.runFor(ui::SharperDrawing::kRest / 2 + 100);
  EXPECT_TRUE(image.holdsSharper()) << "each paint puts the rest off";
  h.app.runFor(ui::SharperDrawing::kRest);
  EXPECT_FALSE(image.holdsSharper()) << "a still window holds no more than its own pixels";
  EXPECT_EQ(paintAt(100, 100).pixel(50, 50), white);
  EXPECT_EQ(loads, 2);
}

TEST_F(SharperPictureTest, ThatCannotBeMadeLeavesThePictureAndIsNotTriedAgain) {
  image.setSharper([this] {
    ++loads;
    return gfx::Bitmap();
  });
  EXPECT_EQ(paintAt(100, 100).pixel(50, 50), blue);
  EXPECT_EQ(paintAt(120, 120).pixel(60, 60), blue);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(image.hasSharper());
}

TEST_F(SharperPictureTest, KeepsAFramesWidthAsShown) {
  // The frame is 2 pixels wide as shown: the sharper drawing's 8 pixels are
  // fitted into them, not painted 8 wide.
  image.setFrameEdges({2, 2, 2, 2});
  const gfx::Bitmap& shown = paintAt(100, 60);
  EXPECT_EQ(shown.pixel(1, 30), kGreen) << "the drawing's frame";
  EXPECT_EQ(shown.pixel(50, 1), kGreen);
  EXPECT_EQ(shown.pixel(98, 58), kGreen);
  EXPECT_EQ(shown.pixel(3, 30), white) << "the middle begins where the picture's frame ends";
  EXPECT_EQ(shown.pixel(50, 3), white);
  EXPECT_EQ(shown.pixel(96, 56), white);
}

}  // namespace
