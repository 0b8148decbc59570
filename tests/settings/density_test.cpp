// The settings tool at twice the density: its standard dialog keeps its
// design layout and is painted with twice the pixels, compared with its
// reference.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/reference_picture.h"
#include "platform/gfx/picture.h"
#include "settings/form1.h"
#include "sys/temp_folder.h"
#include "ui/headless_app.h"

namespace {

TEST(SettingsAtTwiceTheDensity, TheDialogIsPaintedAtTheDensity) {
  testing_sys::TempFolder data;
  data.touch("Config.cfg", "0\r\n0\r\n1\r\n17\r\n1");  // one track repeated, effects on
  auto dense = std::make_unique<backend::HeadlessBackend>();
  dense->setScale(2.0);
  HeadlessApp h(std::move(dense));
  h.app.setTitle(settings::TForm1::kApplicationTitle);
  auto& form = h.app.createForm<settings::TForm1>(settings::SettingsFile{sys::Folder{data.path()}});
  form.show();
  h.settle();
  h.app.paintAll();
  const gfx::Bitmap& pixels = h.backend->window(form.windowId()).pixels;
  ASSERT_EQ(pixels.width(), 2 * form.width());
  ASSERT_EQ(pixels.height(), 2 * form.height());
  const auto dir = std::filesystem::path(std::getenv("TRVL_BUILD")) / "screens" / "scale-2";
  std::filesystem::create_directories(dir);
  gfx::saveBmp(pixels, dir / "settings.bmp");
  EXPECT_TRUE(reference::matches(pixels, "scale-2/settings", dir, 2.0));
}

}  // namespace
