// A picture with dense drawings (the same picture drawn at 2x and 3x) on a
// denser screen: the drawing that fits is painted, made at that paint and let
// go with the picture's pixels.
#include <gtest/gtest.h>

#include <string>

#include "headless_app.h"
#include "platform/ui/image.h"

namespace {

using namespace gfx::colors;
constexpr gfx::Color kGreen{0, 255, 0};

gfx::Bitmap solid(int width, int height, gfx::Color c) { return gfx::Bitmap(width, height, c); }

TEST(DenseDrawingPick, TheSmallestAtLeastAsLargeWhereThePictureGrowsLeastElseTheLargest) {
  const std::vector<ui::DenseDrawing> drawings = {{{60, 30}, {}}, {{40, 20}, {}}};  // 3x and 2x of 20 x 10
  struct Case {
    double scale;
    gfx::Size painted;
    int pick;
  };
  const Case cases[] = {
      {1.25, {25, 13}, 1}, {1.5, {30, 15}, 1}, {1.75, {35, 18}, 1}, {2, {40, 20}, 1},
      {2.5, {50, 25}, 0},  {3, {60, 30}, 0},   {4, {80, 40}, 0},    {2, {41, 21}, 0},  // a pixel larger than 2x
      {2, {41, 20}, 1},  // a pixel wider only, as rounding makes it
      {2, {400, 20}, 1},  // a bar stretched along a window at twice the density
  };
  for (const Case& c : cases) EXPECT_EQ(ui::denseDrawingFor(drawings, c.painted), c.pick) << c.scale;
  EXPECT_EQ(ui::denseDrawingFor({}, {40, 20}), -1);
}

// A 20 x 10 blue picture whose 2x drawing is red and 3x green: the colour
// painted tells which was used.
struct DensePictureTest : ::testing::TestWithParam<double> {
  HeadlessApp h{[] {
    auto b = std::make_unique<backend::HeadlessBackend>();
    b->setScale(GetParam());
    return b;
  }()};
  ui::Form& form = h.app.createForm<ui::Form>("form");
  ui::Image& image = form.add<ui::Image>("button");
  int made2 = 0, made3 = 0;

  DensePictureTest() {
    form.setBounds(0, 0, 60, 40);
    image.setBounds(5, 5, 20, 10);
    image.setPicture(solid(20, 10, blue));
    image.setDenseDrawings({{{40, 20}, [this] { return ++made2, solid(40, 20, red); }},
                            {{60, 30}, [this] { return ++made3, solid(60, 30, kGreen); }}});
    form.show();
  }
  gfx::Color painted() {
    image.invalidate();
    h.app.paintAll();
    const double s = GetParam();
    return h.backend->window(form.windowId()).pixels.pixel(static_cast<int>(15 * s), static_cast<int>(10 * s));
  }
};

TEST_P(DensePictureTest, PaintsTheDrawingThatFitsTheScreensDensity) {
  const double s = GetParam();
  const gfx::Color expected = s == 1 ? blue : s <= 2 ? red : kGreen;
  EXPECT_EQ(painted(), expected);
  EXPECT_EQ(painted(), expected);
  // Made once while it is painted, not at every paint.
  EXPECT_EQ(made2 + made3, s == 1 ? 0 : 1);
  EXPECT_EQ(image.heldDenseSize().width, s == 1 ? 0 : s <= 2 ? 40 : 60);
  // A hidden screen holds no drawing; the next paint makes it again.
  ui::letPixelsGo(form);
  EXPECT_EQ(image.heldDenseSize().width, 0);
  EXPECT_EQ(painted(), expected);
}

TEST_P(DensePictureTest, ADrawingThatCannotBeMadeLeavesThePictureOnShow) {
  image.setDenseDrawings({{{40, 20}, [] { return gfx::Bitmap(); }}, {{60, 30}, [] { return gfx::Bitmap(); }}});
  EXPECT_EQ(painted(), blue);
  // Nothing is made at the design density.
  EXPECT_EQ(image.hasDenseDrawings(), GetParam() == 1);
}

TEST_P(DensePictureTest, ANewPictureHasNoneOfTheOldOnesDrawings) {
  image.setPicture(solid(20, 10, white));
  EXPECT_FALSE(image.hasDenseDrawings());
  EXPECT_EQ(painted(), white);
}

// A bar stretched along a window at the design density is painted from its
// picture: a denser drawing would bring it nothing across.
TEST(DensePicture, AStretchedPictureGrowingOneWayOnlyIsPaintedAsItIs) {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  ui::Image& bar = form.add<ui::Image>("bar");
  form.setBounds(0, 0, 100, 40);
  bar.setBounds(0, 0, 80, 10);
  bar.setStretch(true);
  bar.setPicture(solid(20, 10, blue));
  int made = 0;
  bar.setDenseDrawings({{{40, 20}, [&] { return ++made, solid(40, 20, red); }}});
  form.show();
  h.app.paintAll();
  EXPECT_EQ(h.backend->window(form.windowId()).pixels.pixel(40, 5), blue);
  EXPECT_EQ(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, DensePictureTest, ::testing::Values(1.0, 1.25, 1.5, 2.0, 2.5, 3.0),
                         [](const auto& info) { return "x" + std::to_string(static_cast<int>(info.param * 100)); });

}  // namespace
