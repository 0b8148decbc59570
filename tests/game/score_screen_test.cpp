// The score screen: the arrows between the levels and which of them are
// offered, the rows each level shows, the back button; and its tables when
// they cannot be read as they should: a value of another type, or a registry
// file that cannot be read, must never lock the player out of the screen nor
// bring an error back every 50 ms.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "score_screen_fixture.h"

namespace {

struct ArrowsCase {
  const char* name;
  std::vector<char> clicks;  // 'L' or 'R', from the easy level
  int level;                 // shown after them
};
void PrintTo(const ArrowsCase& c, std::ostream* os) { *os << c.name; }

class ScoreScreenArrows : public ScoreScreenTest, public testing::WithParamInterface<ArrowsCase> {};

TEST_P(ScoreScreenArrows, StepOneLevelAndOfferOnlyTheArrowsThatLeadSomewhere) {
  writeTables();
  menu.wyniki->pressed().show();
  menu.Timer1Timer();
  ASSERT_TRUE(screen.visible());
  for (char c : GetParam().clicks) clickButton(c == 'L' ? *screen.sLeft : *screen.sRight);
  const int level = GetParam().level;
  EXPECT_EQ(screen.pLatwy->visible(), level == 1);
  EXPECT_EQ(screen.pSredni->visible(), level == 2);
  EXPECT_EQ(screen.pTrudny->visible(), level == 3);
  expectRowsOf(level);
  EXPECT_FALSE(screen.sLeft->pressed().visible() || screen.sRight->pressed().visible());
  moveOntoTheBackground();
  EXPECT_EQ(screen.sLeft->idle().visible(), level > 1) << "the left arrow where a lower level exists";
  EXPECT_EQ(screen.sRight->idle().visible(), level < 3) << "the right arrow where a higher level exists";
  EXPECT_FALSE(screen.sLeft->hovered().visible() || screen.sRight->hovered().visible());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScoreScreenArrows,
    testing::Values(ArrowsCase{"Opened", {}, 1}, ArrowsCase{"RightToMedium", {'R'}, 2},
                    ArrowsCase{"RightTwiceToHard", {'R', 'R'}, 3}, ArrowsCase{"LeftFromHardToMedium", {'R', 'R', 'L'}, 2},
                    ArrowsCase{"LeftFromMediumToEasy", {'R', 'L'}, 1},
                    ArrowsCase{"BackToEasyFromHard", {'R', 'R', 'L', 'L'}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreScreenTest, ReopeningShowsTheEasyTableWithOnlyTheRightArrow) {
  writeTables();
  screen.Open();
  clickButton(*screen.sRight);
  clickButton(*screen.sRight);
  screen.hide();
  screen.Open();
  EXPECT_TRUE(screen.pLatwy->visible());
  EXPECT_FALSE(screen.pTrudny->visible());
  expectRowsOf(1);
  EXPECT_FALSE(screen.sLeft->idle().visible());
  EXPECT_TRUE(screen.sRight->idle().visible());
}

TEST_F(ScoreScreenTest, BackButtonReturnsToTheMenuOnTheNextTick) {
  screen.Open();
  pressAndRelease(*screen.powrot);
  EXPECT_TRUE(screen.visible()) << "no button acts inside a mouse handler";
  EXPECT_TRUE(screen.powrot->pressed().visible());
  h.app.runFor(100);
  EXPECT_FALSE(screen.visible());
  EXPECT_TRUE(screen.powrot->idle().visible());
  EXPECT_FALSE(screen.powrot->pressed().visible());
}

TEST_F(ScoreScreenTest, AValueOfAnotherTypeIsReportedOnceAndTheLabelsReadBeforeItShowTheirTexts) {
  writeTables([](sys::RegistryHive& hive) { hive.openKey(levelKey(2), false)->writeInteger("3b", 0x42); });
  screen.Open();
  ASSERT_EQ(screen.lKsywa[0]->caption(), "Ala1");
  clickRightArrow();
  h.app.runFor(500);

  ASSERT_EQ(h.backend->messages().size(), 1u) << "once, not after every tick";
  EXPECT_NE(h.backend->messages()[0].find("3b"), std::string::npos) << h.backend->messages()[0];
  EXPECT_FALSE(screen.Timer1.enabled());
  EXPECT_FALSE(screen.sRight->pressed().visible());
  // The medium level is shown with what could be read: places 1, 2 and the
  // third name are the medium table's, the rest keep the easy table's texts.
  EXPECT_TRUE(screen.pSredni->visible());
  EXPECT_FALSE(screen.pLatwy->visible());
  EXPECT_EQ(screen.lKsywa[0]->caption(), "Ola1");
  EXPECT_EQ(screen.lPunkt[1]->caption(), "68");
  EXPECT_EQ(screen.lKsywa[2]->caption(), "Ola3");
  EXPECT_EQ(screen.lPunkt[2]->caption(), "67");
  EXPECT_EQ(screen.lKsywa[3]->caption(), "Ala4");
}

TEST_F(ScoreScreenTest, OpensWithWhatCouldBeReadWhenATableHoldsAValueOfAnotherType) {
  writeTables([](sys::RegistryHive& hive) { hive.openKey(levelKey(1), false)->writeInteger("2b", 0x0201); });
  expectOpensWithWhatCouldBeRead("Ala1");
}

}  // namespace
