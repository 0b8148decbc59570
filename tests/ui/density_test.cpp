// A window on a denser screen: the controls keep their design places and
// sizes, and the window's pixels are painted at the screen's density.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "headless_app.h"
#include "platform/backend/scaled_backend.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"

namespace {

std::unique_ptr<backend::HeadlessBackend> backendAt(double scale) {
  auto b = std::make_unique<backend::HeadlessBackend>();
  b->setScale(scale);
  return b;
}

std::unique_ptr<backend::Backend> shownThrough(std::unique_ptr<backend::HeadlessBackend> device, bool overScaled) {
  if (!overScaled) return device;
  return backend::scaledBackend(std::move(device), 1.0, true);
}

// A white window with a caption and, side by side, two panels of odd sizes;
// on the headless backend at a density, or seen through the scaling backend
// at the design density to start with (`overScaled`).
struct Window {
  backend::HeadlessBackend* device;
  ui::Application app;
  ui::Form& form = app.createForm<ui::Form>("form");
  ui::Label& caption = form.add<ui::Label>("caption");
  ui::Panel& left = form.add<ui::Panel>("left");
  ui::Panel& right = form.add<ui::Panel>("right");
  ui::Shape& box = form.add<ui::Shape>("box");

  explicit Window(double scale, bool overScaled = false) : Window(backendAt(scale), overScaled) {}
  Window(std::unique_ptr<backend::HeadlessBackend> b, bool overScaled)
      : device(b.get()), app(shownThrough(std::move(b), overScaled)) {
    form.setBounds(0, 0, 161, 121);
    form.setColor(gfx::colors::white);
    caption.setBounds(6, 4, 0, 0);
    caption.setCaption("Wczytywanie gry");
    caption.setTransparent(true);
    left.setBounds(7, 41, 33, 21);
    left.setColor(gfx::colors::black);
    right.setBounds(40, 41, 17, 21);
    right.setColor(gfx::Color::fromBgr(0x0000FF));
    box.setBounds(90, 60, 41, 31);
    box.setPen({gfx::colors::black, 1});
    box.setBrush({gfx::colors::white});
    form.show();
    app.runFor(20);
  }
  const gfx::Bitmap& pixels() { return device->window(form.windowId()).pixels; }
};

std::uint32_t rgb(const gfx::Bitmap& b, int x, int y) { return b.pixel(x, y).rgb & 0xFFFFFF; }

int luminance(const gfx::Bitmap& b, int x, int y) {
  const std::uint32_t v = rgb(b, x, y);
  return static_cast<int>(((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF)) / 3;
}

class DensityTest : public testing::TestWithParam<double> {};

TEST_P(DensityTest, TheWindowHasItsDesignSizeInDevicePixelsAndAreasMeetWithoutSeams) {
  const double scale = GetParam();
  Window w(scale);
  const gfx::Rect device = gfx::toDevice(w.form.clientRect(), scale);
  ASSERT_EQ(w.pixels().width(), device.width);
  ASSERT_EQ(w.pixels().height(), device.height);
  EXPECT_EQ(w.form.width(), 161) << "the controls keep design pixels";

  const gfx::Rect left = gfx::toDevice({7, 41, 33, 21}, scale), right = gfx::toDevice({40, 41, 17, 21}, scale);
  EXPECT_EQ(left.right(), right.left) << "panels that meet in design pixels meet on the screen";
  const std::uint32_t blue = gfx::Color::fromBgr(0x0000FF).rgb & 0xFFFFFF;
  for (int y = left.top; y < left.bottom(); ++y) {
    for (int x = left.left; x < left.right(); ++x) ASSERT_EQ(rgb(w.pixels(), x, y), 0u) << x << "," << y;
    for (int x = right.left; x < right.right(); ++x) ASSERT_EQ(rgb(w.pixels(), x, y), blue) << x << "," << y;
    EXPECT_EQ(rgb(w.pixels(), left.left - 1, y), 0xFFFFFFu);
    EXPECT_EQ(rgb(w.pixels(), right.right(), y), 0xFFFFFFu);
  }

  // The shape's one-pixel pen is a whole number of device pixels, at least one.
  const gfx::Rect box = gfx::toDevice({90, 60, 41, 31}, scale);
  const int y = box.top + box.height / 2;
  int pen = 0;
  while (rgb(w.pixels(), box.left + pen, y) == 0) ++pen;
  EXPECT_EQ(pen, std::max(1, static_cast<int>(std::lround(scale))));
  EXPECT_EQ(rgb(w.pixels(), box.left + pen, y), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Ui, DensityTest, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param * 100)); });

// The inked part of `area` of a picture: the smallest rectangle holding every
// pixel darker than the middle grey, in the picture's pixels.
gfx::Rect inkIn(const gfx::Bitmap& b, const gfx::Rect& area) {
  gfx::Rect ink;
  for (int y = area.top; y < area.bottom(); ++y)
    for (int x = area.left; x < area.right(); ++x)
      if (luminance(b, x, y) < 128) ink = ink.unite({x, y, 1, 1});
  return ink;
}

// Text at twice the density is drawn from the face at twice the height: the
// text covers the same place as the design-size text, with finer edges than
// that text enlarged pixel by pixel. (The letters' own shapes may differ a
// little with the size, as a platform hints each size for itself.)
TEST(Density, TextIsDrawnAtTheDeviceResolution) {
  Window small(1.0), large(2.0);
  const gfx::Bitmap& a = small.pixels();
  const gfx::Bitmap& b = large.pixels();
  const gfx::Rect text{6, 4, small.caption.width(), small.caption.height()};
  ASSERT_GT(text.width, 40);
  const gfx::Rect design = inkIn(a, text), fine = inkIn(b, gfx::toDevice(text, 2.0));
  ASSERT_GT(design.width, text.width / 2) << "the caption was drawn";
  EXPECT_NEAR(fine.left, 2 * design.left, 3);
  EXPECT_NEAR(fine.top, 2 * design.top, 3);
  EXPECT_NEAR(fine.right(), 2 * design.right(), 6);
  EXPECT_NEAR(fine.bottom(), 2 * design.bottom(), 4);
  long unlikeUpscale = 0;
  for (int y = text.top; y < text.bottom(); ++y)
    for (int x = text.left; x < text.right(); ++x)
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) unlikeUpscale += std::abs(luminance(b, 2 * x + dx, 2 * y + dy) - luminance(a, x, y));
  EXPECT_GT(unlikeUpscale / (4L * text.width * text.height), 15) << "finer than the design-size text enlarged";
}

// Moved to a screen of twice the density, the window is painted anew as a
// window opened there: the same controls, in the same state, at the new density.
TEST(Density, AWindowMovedToADenserScreenIsPaintedAnewAtItsDensity) {
  Window moved(1.0, true), opened(2.0);
  moved.caption.setCaption("Wybrano");
  opened.caption.setCaption("Wybrano");
  moved.app.runFor(20), opened.app.runFor(20);
  ASSERT_EQ(moved.pixels().width(), 161);
  backend::Event e;
  e.type = backend::EventType::DensityChanged, e.window = moved.form.windowId(), e.x = 192;
  moved.device->post(e);
  moved.app.runFor(20);
  EXPECT_EQ(moved.form.bounds().size(), (gfx::Size{161, 121}));
  EXPECT_EQ(moved.caption.caption(), "Wybrano");
  ASSERT_EQ(moved.pixels().size(), opened.pixels().size());
  EXPECT_TRUE(moved.pixels() == opened.pixels());
}

}  // namespace
