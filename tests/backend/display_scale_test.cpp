/*
 * Checks how the scale of the game window is chosen from the command line, the environment, the
 * desktop's DPI and the GDK scale, in that order of rank. chooseScale takes the first source it
 * can read, lowers the result until the window fits the work area, and returns it with a text
 * naming the choices it had to ignore. The small parsers that turn raw text into such sources are
 * tested on their own at the end.
 */
#include "platform/backend/display_scale.h"

#include <gtest/gtest.h>

namespace {

using backend::chooseScale;
using backend::ScaleSources;

constexpr gfx::Size kGameWindow{564, 443};
// Large enough for the window at 3x, 1692 x 1329, so the work area never limits the tests that use
// it.
constexpr gfx::Size kLargeScreen{3840, 2120};

struct DpiCase {
  double dpi;
  double scale;
};

class DesktopDpiTest : public testing::TestWithParam<DpiCase> {};

// What the desktops' own scale settings write as Xft.dpi or the monitor DPI.
TEST_P(DesktopDpiTest, BecomesTheNearestStep) {
  ScaleSources sources;
  sources.desktopDpi = GetParam().dpi;
  EXPECT_DOUBLE_EQ(chooseScale(sources, kGameWindow, kLargeScreen).scale, GetParam().scale);
}

// A DPI is divided by 96 and goes to the nearest step, a tie to the lower one. 108 gives 1.125,
// halfway between 1 and 1.25, and becomes 1, while 110 gives about 1.15 and becomes 1.25. In the
// same way 216 is a tie at 2.25 and 217 is just past it. 384 would be 4 and stops at 3; 72 would
// be 0.75 and stays at 1.
INSTANTIATE_TEST_SUITE_P(Steps, DesktopDpiTest,
                         testing::Values(DpiCase{96, 1}, DpiCase{120, 1.25}, DpiCase{144, 1.5}, DpiCase{168, 1.75},
                                         DpiCase{192, 2}, DpiCase{240, 2.5}, DpiCase{288, 3},
                                         // between steps, and outside them
                                         DpiCase{100, 1}, DpiCase{108, 1}, DpiCase{110, 1.25}, DpiCase{216, 2},
                                         DpiCase{217, 2.5}, DpiCase{384, 3}, DpiCase{72, 1}),
                         [](const auto& info) { return "Dpi" + std::to_string(static_cast<int>(info.param.dpi)); });

TEST(DisplayScale, AnExplicitChoiceWinsTheCommandLineFirst) {
  ScaleSources sources;
  // This DPI and the GDK scale both mean 2, so the 1.5 expected below can only come from the
  // environment.
  sources.desktopDpi = 192;
  sources.gdkScale = "2";
  sources.environment = "1.5";
  EXPECT_DOUBLE_EQ(chooseScale(sources, kGameWindow, kLargeScreen).scale, 1.5);
  sources.option = "1";
  EXPECT_DOUBLE_EQ(chooseScale(sources, kGameWindow, kLargeScreen).scale, 1);
}

TEST(DisplayScale, GdkScaleCountsOnlyWithoutADesktopDpi) {
  ScaleSources sources;
  sources.gdkScale = "2";
  EXPECT_DOUBLE_EQ(chooseScale(sources, kGameWindow, kLargeScreen).scale, 2);
  // 96 DPI is a known value and not an absent one, so it overrules the GDK scale even though it
  // means no enlargement.
  sources.desktopDpi = 96;
  EXPECT_DOUBLE_EQ(chooseScale(sources, kGameWindow, kLargeScreen).scale, 1);
}

TEST(DisplayScale, AnUnreadableChoiceIsNamedAndTheNextSourceDecides) {
  ScaleSources sources;
  sources.option = "double";
  sources.environment = "0";
  sources.desktopDpi = 144;
  auto choice = chooseScale(sources, kGameWindow, kLargeScreen);
  EXPECT_DOUBLE_EQ(choice.scale, 1.5);
  EXPECT_NE(choice.ignored.find("--scale \"double\""), std::string::npos) << choice.ignored;
  EXPECT_NE(choice.ignored.find("TRVL_SCALE \"0\""), std::string::npos) << choice.ignored;
  sources.environment = "2";
  choice = chooseScale(sources, kGameWindow, kLargeScreen);
  EXPECT_DOUBLE_EQ(choice.scale, 2);
  // Compared as a whole, unlike the searches above: once the environment is readable, only the
  // command line's text may remain.
  EXPECT_EQ(choice.ignored, "--scale \"double\" is not a scale such as 1.5 or 2");
}

TEST(DisplayScale, NothingKnownKeepsTheDesignSize) {
  auto choice = chooseScale({}, kGameWindow, kLargeScreen);
  EXPECT_DOUBLE_EQ(choice.scale, 1);
  EXPECT_TRUE(choice.ignored.empty());
}

struct FitCase {
  gfx::Size workArea;
  double scale;
};

class WorkAreaFitTest : public testing::TestWithParam<FitCase> {};

// Asked for 3x, the window gets the largest step at which it still fits.
TEST_P(WorkAreaFitTest, TheLargestStepThatFits) {
  ScaleSources sources;
  // 3 is the largest step, so the work area alone decides the result.
  sources.option = "3";
  EXPECT_DOUBLE_EQ(chooseScale(sources, kGameWindow, GetParam().workArea).scale, GetParam().scale);
}

// Width and height must both fit. On 1920 x 1040 the step 2.5 would need a height of 1107.5, so 2
// is taken; on 1366 x 728 the step 1.75 would need 775.25, so 1.5 is. A width of 704 is one pixel
// short of the 705 needed for 1.25.
INSTANTIATE_TEST_SUITE_P(Screens, WorkAreaFitTest,
                         testing::Values(FitCase{{1692, 1329}, 3},   // exactly 3x
                                         FitCase{{1691, 1329}, 2.5}, // a pixel short
                                         FitCase{{1920, 1040}, 2},   // a full-HD desktop with its panel
                                         FitCase{{1366, 728}, 1.5},
                                         FitCase{{1024, 740}, 1.5},  // 846 x 665
                                         FitCase{{800, 560}, 1.25},              // 705 x 554
                                         FitCase{{704, 560}, 1},
                                         FitCase{{400, 300}, 1}),    // never below the design size
                         [](const auto& info) {
                           // The size forms the test's name, so two cases with the same work area
                           // would clash.
                           return std::to_string(info.param.workArea.width) + "x" +
                                  std::to_string(info.param.workArea.height);
                         });

TEST(DisplayScale, FactorsAsPlayersWriteThem) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  for (const Case& c : {Case{"2", 2.0}, Case{" 1.5 ", 1.5}, Case{"1,75", 1.75}, Case{"150%", 1.5}, Case{"200 %", 2.0},
                        Case{"", std::nullopt}, Case{"%", std::nullopt}, Case{"0", std::nullopt},
                        Case{"-2", std::nullopt}, Case{"2x", std::nullopt}, Case{"nan", std::nullopt},
                        Case{"inf", std::nullopt}, Case{"1.5.2", std::nullopt}}) {
    // Exact comparison works because 1.5, 1.75 and 2 have exact binary forms.
    EXPECT_EQ(backend::parseScaleFactor(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(DisplayScale, XftDpiIsReadFromTheResourceDatabase) {
  EXPECT_EQ(backend::xftDpi("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 192.0);
  EXPECT_EQ(backend::xftDpi("Xft.dpi: 144.5"), 144.5);
  // Only the full resource name counts: neither a wildcard entry nor a longer name that begins
  // with Xft.dpi is taken.
  EXPECT_EQ(backend::xftDpi("*dpi:\t192\nXft.dpix:\t192\n"), std::nullopt);
  EXPECT_EQ(backend::xftDpi("Xft.dpi:\tbig\n"), std::nullopt);
  EXPECT_EQ(backend::xftDpi(""), std::nullopt);
}

TEST(DisplayScale, TheOptionIsFoundInEitherSpelling) {
  const char* separate[] = {"Trvl2", "--scale", "2"};
  const char* joined[] = {"Trvl2", "--scale=1.5"};
  const char* missingValue[] = {"Trvl2", "--scale"};
  const char* none[] = {"Trvl2", "--scales", "2"};
  EXPECT_EQ(backend::scaleOption(3, separate), "2");
  EXPECT_EQ(backend::scaleOption(2, joined), "1.5");
  // An option without a value gives an empty text, which differs from the option being absent;
  // parseScaleFactor finds no factor in it.
  EXPECT_EQ(backend::scaleOption(2, missingValue), "");
  EXPECT_EQ(backend::scaleOption(3, none), std::nullopt);
}

}  // namespace
