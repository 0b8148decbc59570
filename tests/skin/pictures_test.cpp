// What the game relies on when it draws the built-in pictures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "skin/picture.h"

namespace {

using skin_test::almost_magenta;
using skin_test::decode;
using skin_test::Picture;

struct Keyed {
  std::string name;
  std::vector<std::pair<int, int>> drawn;  // pixels that must show
  std::vector<std::pair<int, int>> clear;  // pixels that must be see-through
};

std::vector<Keyed> keyed_pictures() {
  std::vector<Keyed> out;
  // The bottom-left pixel picks the see-through colour.
  for (int stage = 0; stage < 10; ++stage) out.push_back({std::to_string(stage) + "BIT", {}, {{0, 260}}});
  out.push_back({"ID_MYCURSOR", {{1, 1}}, {{0, 31}}});
  return out;
}

TEST(KeyedPictures, ShowTheirKeyAndDrawnPixelsWithoutPinkFringe) {
  for (const Keyed& k : keyed_pictures()) {
    SCOPED_TRACE(k.name);
    const Picture p = decode(k.name);
    ASSERT_TRUE(p.valid());
    for (auto [x, y] : k.drawn) EXPECT_TRUE(p.drawn(x, y)) << x << ',' << y;
    for (auto [x, y] : k.clear) EXPECT_FALSE(p.drawn(x, y)) << x << ',' << y;
    int fringe = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) fringe += almost_magenta(p.at(x, y));
    EXPECT_EQ(fringe, 0);
  }
}

TEST(Gallows, EachStageKeepsThePreviousDrawingAndAddsToIt) {
  Picture previous = decode("0BIT");
  ASSERT_TRUE(previous.valid());
  for (int stage = 1; stage < 10; ++stage) {
    SCOPED_TRACE(stage);
    const Picture current = decode(std::to_string(stage) + "BIT");
    ASSERT_TRUE(current.valid());
    ASSERT_EQ(current.pixels.size(), previous.pixels.size());
    int lost = 0;
    int added = 0;
    for (int y = 0; y < current.height; ++y)
      for (int x = 0; x < current.width; ++x) {
        lost += previous.drawn(x, y) && !current.drawn(x, y);
        added += !previous.drawn(x, y) && current.drawn(x, y);
      }
    EXPECT_EQ(lost, 0);
    EXPECT_GT(added, 0);
    previous = current;
  }
}

// Title bars are stretched sideways, so every row must be one colour away from the
// rounded corners; the main window's bar is stretched most and keeps square corners.
TEST(TitleBars, AreOneColourPerRowSoTheyStretchCleanly) {
  struct Bar {
    const char* name;
    bool square;
  };
  for (const Bar bar : {Bar{"PasekTytulu", true}, Bar{"PasekAutorzy", false}, Bar{"PasekWyjscie", false}, Bar{"PasekUsunwynik", false}}) {
    SCOPED_TRACE(bar.name);
    const Picture p = decode(bar.name);
    ASSERT_TRUE(p.valid());
    const int margin = bar.square ? 0 : 8;
    int off_row = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = margin; x < p.width - margin; ++x) off_row += p.at(x, y) != p.at(p.width / 2, y);
    EXPECT_EQ(off_row, 0);
  }
}

}  // namespace
