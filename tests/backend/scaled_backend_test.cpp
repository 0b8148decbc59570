// A backend in design pixels over a window system in device pixels.
#include "platform/backend/scaled_backend.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_backend.h"

namespace {

using backend::Event;
using backend::EventType;

// The tests act on `scaled` and `window` in design pixels and check the result on `device`, the
// headless backend underneath, in device pixels. The screen is 2048 by 1536 device pixels, with a
// work area 80 shorter.
struct Scaled {
  explicit Scaled(double scale, bool followsDesktop = true) {
    auto owned = std::make_unique<backend::HeadlessBackend>(gfx::Size{2048, 1536}, gfx::Rect{0, 0, 2048, 1456});
    // Taken before the move below leaves `owned` empty. The pointer owns nothing, so it may be
    // used only while `scaled` lives.
    device = owned.get();
    scaled = backend::scaledBackend(std::move(owned), scale, followsDesktop);
    window = scaled->createWindow({"okno", {10, 20, 100, 50}, backend::WindowStyle::Borderless});
  }
  // Posts an event with device coordinates, as the window system would, and returns what the
  // scaled backend makes of it. The deadline 0 keeps the call from waiting for anything more.
  std::optional<Event> pass(EventType type, int x, int y = 0) {
    Event e;
    e.type = type, e.window = window->id(), e.x = x, e.y = y;
    device->post(e);
    return scaled->waitEvent(0);
  }
  backend::HeadlessBackend* device;
  std::unique_ptr<backend::Backend> scaled;
  // Declared after `scaled`, so the window is destroyed before the backend that made it.
  std::unique_ptr<backend::Window> window;
};

TEST(ScaledBackend, WindowsScreensAndPointersAreInDesignPixels) {
  Scaled s(2.0);
  EXPECT_EQ(s.device->window(s.window->id()).bounds, (gfx::Rect{20, 40, 200, 100}));
  EXPECT_EQ(s.window->bounds(), (gfx::Rect{10, 20, 100, 50}));
  EXPECT_DOUBLE_EQ(s.window->scale(), 2.0);
  EXPECT_EQ(s.scaled->screenSize(), (gfx::Size{1024, 768}));
  EXPECT_EQ(s.scaled->workArea(), (gfx::Rect{0, 0, 1024, 728}));
  s.window->setSizeLimits({100, 50}, {300, 200});
  EXPECT_EQ(s.device->window(s.window->id()).minSize, (gfx::Size{200, 100}));
  EXPECT_EQ(s.device->window(s.window->id()).maxSize, (gfx::Size{600, 400}));

  // A device pixel lies in the design pixel that holds it.
  auto move = s.pass(EventType::MouseMove, 21, 41);
  ASSERT_TRUE(move);
  EXPECT_EQ((gfx::Point{move->x, move->y}), (gfx::Point{10, 20}));
  auto moved = s.pass(EventType::Moved, 60, 81);
  // A window's position is rounded, not cut as the pointer's is: 81 / 2 = 40.5 gives 41, while the
  // pointer's 41 / 2 = 20.5 gave 20.
  ASSERT_TRUE(moved);
  EXPECT_EQ((gfx::Point{moved->x, moved->y}), (gfx::Point{30, 41}));
  EXPECT_EQ(s.window->bounds(), (gfx::Rect{30, 41, 100, 50})) << "a move the window system made is known";
}

TEST(ScaledBackend, TheCursorIsEnlargedWithItsHotSpot) {
  Scaled s(2.0);
  gfx::Bitmap arrow(3, 2);
  arrow.setPixel(0, 0, gfx::colors::black);
  s.scaled->setCursor(arrow, {1, 1});
  EXPECT_EQ(s.device->cursor().size(), (gfx::Size{6, 4}));
  EXPECT_EQ(s.device->cursorHotSpot(), (gfx::Point{2, 2}));
  // Source pixel (0, 0) fills the block from (0, 0) to (1, 1) at twice the size, so its black must
  // reach (1, 1). The mask leaves the top byte out of the comparison.
  EXPECT_EQ(s.device->cursor().pixel(1, 1).rgb & 0xFFFFFF, 0u);
}

TEST(ScaledBackend, AWindowMovedToADenserScreenTakesItsDensityAndIsPaintedAnew) {
  Scaled s(1.0);
  s.device->window(s.window->id()).bounds = {300, 200, 100, 50};  // where the system put it
  // 192 dots per inch is twice the usual 96, so the scale becomes 2. The event comes out as
  // Exposed, which makes the window paint itself again.
  auto e = s.pass(EventType::DensityChanged, 192);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->type, EventType::Exposed);
  EXPECT_DOUBLE_EQ(s.window->scale(), 2.0);
  // The device position stays and the size is worked out again from the design size, 100 x 50
  // times 2. The design position follows from the device's: 300 / 2 = 150 and 200 / 2 = 100.
  EXPECT_EQ(s.device->window(s.window->id()).bounds, (gfx::Rect{300, 200, 200, 100}));
  EXPECT_EQ(s.window->bounds(), (gfx::Rect{150, 100, 100, 50}));
  auto move = s.pass(EventType::MouseMove, 41, 41);
  EXPECT_EQ((gfx::Point{move->x, move->y}), (gfx::Point{20, 20})) << "the pointer at the new density";
  // The same density again changes nothing.
  EXPECT_EQ(s.pass(EventType::DensityChanged, 192)->type, EventType::DensityChanged);
}

TEST(ScaledBackend, APlayersOwnScaleStaysOnEveryScreen) {
  // With `followsDesktop` false, the density event passes through unchanged and the scale stays as
  // given.
  Scaled s(1.5, false);
  EXPECT_EQ(s.pass(EventType::DensityChanged, 192)->type, EventType::DensityChanged);
  EXPECT_DOUBLE_EQ(s.window->scale(), 1.5);
}

}  // namespace
