// The installer's wizard and its folder browser at twice the density: the
// pages keep their design layout and are painted with twice the pixels,
// compared with their references.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/reference_picture.h"
#include "wizard_fixture.h"

namespace {

class InstallerAtTwiceTheDensity : public setup_test::InstallerWindows {
 protected:
  InstallerAtTwiceTheDensity() : InstallerWindows(2.0) {}
  testing::AssertionResult shows(ui::Form& form, const std::string& name) {
    h.app.paintAll();
    const gfx::Bitmap& pixels = h.backend->window(form.windowId()).pixels;
    if (pixels.width() != 2 * form.width() || pixels.height() != 2 * form.height())
      return testing::AssertionFailure() << name << " is " << pixels.width() << "x" << pixels.height();
    const auto dir = std::filesystem::path(std::getenv("TRVL_BUILD")) / "screens" / "scale-2";
    std::filesystem::create_directories(dir);
    gfx::saveBmp(pixels, dir / (name + ".bmp"));
    return reference::matches(pixels, "scale-2/" + name, dir, 2.0);
  }
};

TEST_F(InstallerAtTwiceTheDensity, EveryPageIsPaintedAtTheDensity) {
  EXPECT_EQ(wizard.bounds(), (ui::Rect{212, 166, 600, 435})) << "design pixels, as at the design density";
  EXPECT_TRUE(shows(wizard, "setup-1-welcome"));
  next();
  EXPECT_TRUE(shows(wizard, "setup-2-folder"));
  clickOn(wizard, wizard.Image8);  // Przeglądaj
  ASSERT_TRUE(browser.visible());
  EXPECT_TRUE(shows(browser, "setup-3-browser"));
}

}  // namespace
