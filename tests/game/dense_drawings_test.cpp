// The stock bitmaps on a dense screen: painted from their drawings at the
// screen's density, sharper than the 1x file enlarged; a bitmap the player put
// in a stock one's place is painted from its own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/toolkit/stock_drawings.h"
#include "game_fixture.h"
#include "platform/sys/files.h"

namespace {

namespace fs = std::filesystem;

// The sum of squared differences between neighbouring pixels' brightness: the
// sharper the edges of a picture of one content, the more it has.
double edgeEnergy(const gfx::Bitmap& pixels, const gfx::Rect& r) {
  auto brightness = [&](int x, int y) {
    const gfx::Color c = pixels.pixel(x, y);
    return 0.299 * c.r() + 0.587 * c.g() + 0.114 * c.b();
  };
  double sum = 0;
  for (int y = r.top; y + 1 < r.top + r.height; ++y)
    for (int x = r.left; x + 1 < r.left + r.width; ++x) {
      const double dx = brightness(x + 1, y) - brightness(x, y), dy = brightness(x, y + 1) - brightness(x, y);
      sum += dx * dx + dy * dy;
    }
  return sum;
}

// Two copies of one skin bitmap side by side on a screen at twice the
// density: the left one as its file is, the right one with its dense drawings.
struct DenseDrawingsTest : ::testing::Test {
  InstallationFolder installation;
  HeadlessApp h;
  const bool atDensity = (h.backend->setScale(2), true);
  ui::Form& form = h.app.createForm<ui::Form>("form");
  ui::Image& plain = form.add<ui::Image>("plain");
  ui::Image& dense = form.add<ui::Image>("dense");

  const gfx::Bitmap& show(const std::string& file) {
    const std::string path = "DATA\\images\\" + file.substr(0, file.size() - 4) + ".dje";
    form.setBounds(0, 0, 640, 240);
    for (ui::Image* image : {&plain, &dense}) {
      image->setAutoSize(true);
      image->loadFromFile(path);
    }
    plain.setLeft(0);
    dense.setLeft(320);
    dense.setDenseDrawings(toolkit::denseDrawingsOf(file, path));
    form.show();
    h.paintSettled(form);
    return h.backend->window(form.windowId()).pixels;
  }
  gfx::Rect deviceArea(const ui::Image& image) const {
    return {image.left() * 2, image.top() * 2, image.width() * 2, image.height() * 2};
  }
};

TEST_F(DenseDrawingsTest, AStockBitmapIsPaintedSharperThanItsFileEnlarged) {
  for (const char* file : {"Nowa Gra ACTIV.bmp", "tytul_latwy.bmp", "okno.bmp", "Miejsce.bmp"}) {
    SCOPED_TRACE(file);
    const gfx::Bitmap& pixels = show(file);
    ASSERT_TRUE(dense.hasDenseDrawings());
    EXPECT_EQ(dense.heldDenseSize(), (gfx::Size{dense.width() * 2, dense.height() * 2}));
    const double enlarged = edgeEnergy(pixels, deviceArea(plain)), drawn = edgeEnergy(pixels, deviceArea(dense));
    EXPECT_GT(drawn, enlarged * 1.5) << "enlarged " << enlarged << ", drawn at 2x " << drawn;
  }
}

TEST_F(DenseDrawingsTest, ABitmapThePlayerPutInAStockOnesPlaceIsPaintedFromItsOwnFile) {
  ASSERT_TRUE(fs::remove("DATA/images/Nowa Gra ACTIV.dje"));
  fs::copy_file("DATA/images/Wyniki ACTIV.dje", "DATA/images/Nowa Gra ACTIV.dje");
  const gfx::Bitmap& pixels = show("Nowa Gra ACTIV.bmp");
  EXPECT_FALSE(dense.hasDenseDrawings());
  const gfx::Rect left = deviceArea(plain), right = deviceArea(dense);
  for (int y = 0; y < left.height; ++y)
    for (int x = 0; x < left.width; ++x)
      ASSERT_EQ(pixels.pixel(right.left + x, right.top + y), pixels.pixel(left.left + x, left.top + y)) << x << "," << y;
}

}  // namespace
