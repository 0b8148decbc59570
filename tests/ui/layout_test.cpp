#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace {

struct LayoutTest : ::testing::Test {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");

  // A stretched picture alone on the form at the control size `size`, as shown.
  const gfx::Bitmap& shownAlone(ui::Image& image, const gfx::Bitmap& picture, ui::Size size) {
    image.setPicture(picture);
    image.setStretch(true);
    image.setBounds(0, 0, size.width, size.height);
    form.setBounds(0, 0, 100, 40);
    form.show();
    h.app.paintAll();
    return h.backend->window(form.windowId()).pixels;
  }
};

TEST_F(LayoutTest, AnchorsFollowTheParentsNewSize) {
  struct Case {
    ui::Anchors anchors;
    ui::Rect expected;
  };
  // Design: a 100 x 100 parent with the child at 40, 20, 20 x 10; the parent grows to 200 x 300.
  const Case cases[] = {
      {{true, true, false, false}, {40, 20, 20, 10}},     // left, top: stays
      {{true, true, true, true}, {40, 20, 120, 210}},     // all four: stretches
      {{false, false, true, true}, {140, 220, 20, 10}},   // right, bottom: keeps the distances
      {{false, true, false, false}, {90, 20, 20, 10}},    // top only: centre at the same fraction of the width
      {{false, false, false, false}, {90, 70, 20, 10}},   // none: centre at the same fractions both ways
  };
  for (const auto& c : cases) {
    auto& parent = form.add<ui::Panel>("parent");
    parent.setBounds(0, 0, 100, 100);
    auto& child = parent.add<ui::Image>("child");
    child.setBounds(40, 20, 20, 10);
    child.setAnchors(c.anchors);
    parent.setBounds(0, 0, 200, 300);
    EXPECT_EQ(child.bounds(), c.expected);
    parent.setBounds(0, 0, 100, 100);
    EXPECT_EQ(child.bounds(), (ui::Rect{40, 20, 20, 10})) << "back at the design size";
  }
}

TEST_F(LayoutTest, AnAutoSizedControlKeepsItsPictureSizeWhateverItsAnchors) {
  struct Case {
    ui::Anchors anchors;
    ui::Rect expected;
  };
  // A 37 x 20 picture at 40, 20 in a 100 x 100 parent that grows to 200 x 300.
  const Case cases[] = {
      {{false, true, true, true}, {140, 20, 37, 20}},    // top, right, bottom: stays at the top, keeps the right distance
      {{true, true, true, true}, {40, 20, 37, 20}},      // all four: stays where the left and top say
      {{true, false, false, true}, {40, 220, 37, 20}},   // left, bottom: keeps the bottom distance
  };
  for (const auto& c : cases) {
    auto& parent = form.add<ui::Panel>("parent");
    parent.setBounds(0, 0, 100, 100);
    auto& child = parent.add<ui::Image>("child");
    child.setBounds(40, 20, 10, 10);
    child.setAnchors(c.anchors);
    child.setAutoSize(true);
    child.setPicture(gfx::Bitmap(37, 20));
    parent.setBounds(0, 0, 200, 300);
    EXPECT_EQ(child.bounds(), c.expected);
  }
}

TEST_F(LayoutTest, ChildrenPlacedBeforeTheParentHasASizeKeepTheirDesignPlaces) {
  auto& parent = form.add<ui::Panel>("parent");
  auto& child = parent.add<ui::Image>("child");
  child.setBounds(80, 10, 10, 10);
  child.setAnchors({false, true, true, false});
  parent.setBounds(0, 0, 100, 100);
  EXPECT_EQ(child.left(), 80);
  parent.setBounds(0, 0, 150, 100);
  EXPECT_EQ(child.left(), 130);
}

TEST_F(LayoutTest, AlignedChildrenShareTheClientAreaTopBottomLeftRightThenClient) {
  form.setBounds(0, 0, 564, 443);
  auto& client = form.add<ui::Image>("client");
  client.setAlign(ui::Align::Client);
  auto& top = form.add<ui::Image>("top");
  top.setBounds(0, 0, 10, 24);
  top.setAlign(ui::Align::Top);
  auto& left = form.add<ui::Image>("left");
  left.setBounds(0, 0, 1, 10);
  left.setAlign(ui::Align::Left);
  auto& right = form.add<ui::Image>("right");
  right.setBounds(0, 0, 1, 10);
  right.setAlign(ui::Align::Right);
  auto& bottom = form.add<ui::Image>("bottom");
  bottom.setBounds(0, 0, 10, 1);
  bottom.setAlign(ui::Align::Bottom);
  EXPECT_EQ(top.bounds(), (ui::Rect{0, 0, 564, 24}));
  EXPECT_EQ(bottom.bounds(), (ui::Rect{0, 442, 564, 1}));
  EXPECT_EQ(left.bounds(), (ui::Rect{0, 24, 1, 418}));
  EXPECT_EQ(right.bounds(), (ui::Rect{563, 24, 1, 418}));
  EXPECT_EQ(client.bounds(), (ui::Rect{1, 24, 562, 418}));
  // A hidden aligned child gives its room back.
  top.hide();
  EXPECT_EQ(client.bounds(), (ui::Rect{1, 0, 562, 442}));
}

TEST_F(LayoutTest, SizeConstraintsHoldOnEveryPath) {
  form.setConstraints({564, 443, 0, 0});
  EXPECT_EQ(form.bounds().size(), (ui::Size{564, 443}));
  form.setWidth(544);
  form.setBounds(10, 10, 100, 100);
  EXPECT_EQ(form.bounds(), (ui::Rect{10, 10, 564, 443}));
  form.setBounds(0, 0, 800, 600);
  EXPECT_EQ(form.bounds().size(), (ui::Size{800, 600}));
}

// A picture made for one shape keeps it in a control of another: it grows
// evenly until it covers the control, cut at the left and right alike when
// the control is narrower, at the top when it is lower, never at the bottom.
TEST_F(LayoutTest, ACoveringPictureKeepsItsShapeAndItsBottom) {
  // Four blocks (red, yellow, blue, white) over a black lower half: 40 x 20.
  const gfx::Color blocks[] = {gfx::colors::red, gfx::colors::yellow, gfx::colors::blue, gfx::colors::white};
  gfx::Bitmap picture(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) picture.row(y)[x] = (y < 10 ? blocks[x / 10] : gfx::colors::black).rgb;
  struct Case {
    ui::Size control;
    std::vector<gfx::Color> upper, lower;  // the centres of the control's quarters, left to right
    double topShare = 1.0;                 // of what overflows above and below, the part cut at the top
  };
  using namespace gfx::colors;
  const Case cases[] = {
      {{40, 20}, {red, yellow, blue, white}, {black, black, black, black}},  // its own shape: as drawn
      {{20, 20}, {yellow, yellow, blue, blue}, {black, black, black, black}},  // narrower: the middle
      {{80, 20}, {black, black, black, black}, {black, black, black, black}},  // lower: the bottom half
      {{80, 20}, {red, yellow, blue, white}, {red, yellow, blue, white}, 0.0},  // lower, cut below: the top half
      {{80, 20}, {red, yellow, blue, white}, {black, black, black, black}, 0.5},  // lower, cut evenly: the middle
      {{20, 20}, {yellow, yellow, blue, blue}, {black, black, black, black}, 0.0},  // narrower: sides as ever
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.control.width) + "x" + std::to_string(c.control.height) + ", top share " +
                 std::to_string(c.topShare));
    auto& image = form.add<ui::Image>("scene");
    image.setCover({40, 20}, c.topShare);
    const gfx::Bitmap& shown = shownAlone(image, picture, c.control);
    for (int q = 0; q < 4; ++q) {
      const int x = c.control.width * (2 * q + 1) / 8;
      EXPECT_EQ(shown.pixel(x, c.control.height / 4), c.upper[q]) << "upper, quarter " << q;
      EXPECT_EQ(shown.pixel(x, c.control.height * 3 / 4), c.lower[q]) << "lower, quarter " << q;
    }
    image.hide();
  }
}

TEST_F(LayoutTest, AFramedCoveringPictureKeepsItsFrameAtTheEdgesAndTheShapeOfWhatLiesWithin) {
  // A 2-pixel red frame round four blocks (blue, yellow, white, gray) over a
  // black lower half: 44 x 24, 40 x 20 within the frame.
  using namespace gfx::colors;
  const gfx::Color blocks[] = {blue, yellow, white, gray};
  gfx::Bitmap picture(44, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 44; ++x) {
      const bool frame = x < 2 || y < 2 || x >= 42 || y >= 22;
      picture.row(y)[x] = (frame ? red : y - 2 < 10 ? blocks[(x - 2) / 10] : black).rgb;
    }
  struct Case {
    ui::Size control;
    double topShare;
    std::vector<gfx::Color> upper, lower;  // the centres of the middle's quarters, left to right
  };
  const Case cases[] = {
      {{44, 24}, 1.0, {blue, yellow, white, gray}, {black, black, black, black}},  // its own size: as drawn
      {{84, 24}, 1.0, {black, black, black, black}, {black, black, black, black}},  // wider: the lower half
      {{84, 24}, 0.0, {blue, yellow, white, gray}, {blue, yellow, white, gray}},   // wider, cut below: the upper
      {{24, 24}, 1.0, {yellow, yellow, white, white}, {black, black, black, black}},  // narrower: the middle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.control.width) + "x" + std::to_string(c.control.height) + ", top share " +
                 std::to_string(c.topShare));
    auto& image = form.add<ui::Image>("framed");
    image.setFrameEdges({2, 2, 2, 2});
    image.setCover({44, 24}, c.topShare);
    const gfx::Bitmap& shown = shownAlone(image, picture, c.control);
    const int w = c.control.width, hgt = c.control.height;
    for (const ui::Point edge : {ui::Point{0, hgt / 2}, ui::Point{w - 1, hgt / 2}, ui::Point{w / 2, 0},
                                 ui::Point{w / 2, hgt - 1}})
      EXPECT_EQ(shown.pixel(edge.x, edge.y), red) << "the frame at " << edge.x << "," << edge.y;
    for (int q = 0; q < 4; ++q) {
      const int x = 2 + (w - 4) * (2 * q + 1) / 8;
      EXPECT_EQ(shown.pixel(x, 2 + (hgt - 4) / 4), c.upper[q]) << "upper, quarter " << q;
      EXPECT_EQ(shown.pixel(x, 2 + (hgt - 4) * 3 / 4), c.lower[q]) << "lower, quarter " << q;
    }
    image.hide();
  }
}

}  // namespace
