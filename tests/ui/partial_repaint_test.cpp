// A change repaints only the part of the window it touches, and the window then
// shows exactly what a repaint of the whole window would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "headless_app.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace {

// A picture whose every pixel differs from its neighbours, so a misplaced or
// badly scaled copy shows.
gfx::Bitmap gradient(int w, int h) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.setPixel(x, y, gfx::Color::fromBgr(static_cast<std::uint32_t>(x * 5 + y * 7 * 256)));
  return b;
}

// A skinned window: a stretched background, a button-like picture with a
// keyed background over it, a caption and a panel with a label inside.
std::unique_ptr<backend::HeadlessBackend> backendAt(double scale) {
  auto b = std::make_unique<backend::HeadlessBackend>();
  b->setScale(scale);
  return b;
}

struct Scene {
  HeadlessApp h;
  ui::Form& form = h.app.createForm<ui::Form>("form");
  ui::Image& background = form.add<ui::Image>("background");
  ui::Image& button = form.add<ui::Image>("button");
  ui::Label& caption = form.add<ui::Label>("caption");
  ui::Panel& panel = form.add<ui::Panel>("panel");
  ui::Label& inside = panel.add<ui::Label>("inside");

  explicit Scene(double scale = 1.0) : h(backendAt(scale)) {
    form.setBounds(0, 0, 320, 240);
    background.setAlign(ui::Align::Client);
    background.setStretch(true);
    background.setPicture(gradient(40, 30));
    gfx::Bitmap keyed = gradient(30, 20);
    for (int x = 0; x < 30; ++x) keyed.setPixel(x, 19, gfx::colors::fuchsia);
    for (int y = 0; y < 20; ++y) keyed.setPixel(0, y, gfx::colors::fuchsia);
    button.setTransparent(true);
    button.setAutoSize(true);
    button.setBounds(200, 30, 0, 0);
    button.setPicture(std::move(keyed));
    caption.setTransparent(true);
    caption.setBounds(20, 20, 0, 0);
    caption.setCaption("Wczytywanie");
    panel.setBounds(40, 120, 120, 60);
    panel.setColor(gfx::colors::black);
    inside.setBounds(4, 4, 0, 0);
    inside.setCaption("tekst");
    form.show();
    h.app.runFor(20);
  }
  const backend::HeadlessBackend::WindowState& window() { return h.backend->window(form.windowId()); }
};

struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
  gfx::Rect mostChanged;  // what the present may cover at most
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

// Each change at the design density and at two higher ones, where a design
// pixel is one and a half or two of the window's pixels.
class PartialRepaint : public testing::TestWithParam<std::tuple<Change, double>> {};

TEST_P(PartialRepaint, ShowsWhatAWholeRepaintShowsAndPresentsOnlyThePartTouched) {
  const auto& [change, scale] = GetParam();
  Scene s(scale);
  const int before = s.window().presents;
  change.apply(s);
  s.h.app.runFor(20);
  ASSERT_EQ(s.window().presents, before + 1);
  const gfx::Rect changed = s.window().lastChanged;
  EXPECT_FALSE(changed.empty());
  EXPECT_EQ(changed.intersect(gfx::toDevice(change.mostChanged, scale)), changed)
      << "presented " << changed.left << "," << changed.top << " " << changed.width << "x" << changed.height;
  const gfx::Bitmap partial = s.window().pixels;
  s.form.markDirty();
  s.form.repaint();
  EXPECT_EQ(s.window().lastChanged, gfx::toDevice(s.form.clientRect(), scale));
  EXPECT_TRUE(partial == s.window().pixels) << "the partial repaint left other pixels than a whole one";
}

const Change kChanges[] = {
    {"HidingAPicture", [](Scene& s) { s.button.hide(); }, {200, 30, 30, 20}},
    {"MovingAPicture", [](Scene& s) { s.button.setLeft(230); }, {200, 30, 60, 20}},
    {"ChangingACaption", [](Scene& s) { s.caption.setCaption("Ładowanie"); }, {20, 20, 150, 30}},
    {"ChangingTextInsideAPanel", [](Scene& s) { s.inside.setCaption("inny tekst"); }, {44, 124, 116, 56}},
    {"GrowingAPanel", [](Scene& s) { s.panel.setHeight(90); }, {40, 120, 120, 90}},
    {"ShrinkingAPanel", [](Scene& s) { s.panel.setHeight(20); }, {40, 120, 120, 60}},
};

INSTANTIATE_TEST_SUITE_P(Ui, PartialRepaint, testing::Combine(testing::ValuesIn(kChanges), testing::Values(1.0, 1.5, 2.0)),
                         [](const auto& info) {
                           const double scale = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::to_string(static_cast<int>(scale * 100));
                         });

TEST(PartialRepaintOfAResizedForm, PaintsAndPresentsTheWholeWindow) {
  Scene s;
  s.form.setBounds(0, 0, 400, 300);
  s.h.app.runFor(20);
  EXPECT_EQ(s.window().lastChanged, (gfx::Rect{0, 0, 400, 300}));
  const gfx::Bitmap partial = s.window().pixels;
  s.form.markDirty();
  s.form.repaint();
  EXPECT_TRUE(partial == s.window().pixels);
}

}  // namespace
