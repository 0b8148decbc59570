// The score screen: the arrows between the levels and which of them are
// offered, the rows each level shows, the back button; and its tables when
// they cannot be read as they should: a value of another type, or a registry
// file that cannot be read, must never lock the player out of the screen nor
// bring an error back every 50 ms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/scores/score_store.h"
#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;

// The score tables as the registry file holds them, with the medium level's
// "3b" (or any value given) of another type than text.
std::string registryFile(const std::string& mediumThirdPoints) {
  std::string text = "Windows Registry Editor Version 5.00\n";
  const char* names[] = {"Ala", "Ola", "Ela"};
  for (int level = 1; level <= 3; ++level) {
    text += "\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\" + std::to_string(level) + "]\n";
    for (int place = 1; place <= 6; ++place) {
      const std::string p = std::to_string(place);
      text += "\"" + p + "a\"=\"" + names[level - 1] + p + "\"\n";
      if (level == 2 && place == 3)
        text += "\"3b\"=" + mediumThirdPoints + "\n";
      else
        text += "\"" + p + "b\"=\"" + std::to_string(70 - place) + "\"\n";
    }
  }
  return text;
}

struct ScoreScreenTest : GameTest {
  scores::TfWyniki& screen = *menu.fWyniki1;
  fs::path file = fs::path(std::getenv("XDG_DATA_HOME")) / "tramvel" / "user.reg";

  void writeRegistry(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  void clickRightArrow() {
    const ui::Point o = screen.sRight->idle().formOrigin();
    h.move(menu, o.x + 5, o.y + 5);
    h.settle();
    h.press(menu, o.x + 5, o.y + 5);
    h.release(menu, o.x + 5, o.y + 5);
    h.settle();
  }
  // The pointer onto the background, where the arrows on offer show.
  void moveOntoTheBackground() {
    const ui::Point o = screen.formOrigin();
    h.move(menu, o.x + 4, o.y + 4);
    h.settle();
  }
  // The rows of the level shown by registryFile ("Ala", "Ola", "Ela").
  void expectRowsOf(int level) {
    const char* names[] = {"Ala", "Ola", "Ela"};
    for (int place = 1; place <= 6; ++place) {
      EXPECT_EQ(screen.lKsywa[place - 1]->caption(), names[level - 1] + std::to_string(place)) << "place " << place;
      EXPECT_EQ(screen.lPunkt[place - 1]->caption(), std::to_string(70 - place)) << "place " << place;
    }
  }
};

struct ArrowsCase {
  const char* name;
  std::vector<char> clicks;  // 'L' or 'R', from the easy level
  int level;                 // shown after them
};

class ScoreScreenArrows : public ScoreScreenTest, public testing::WithParamInterface<ArrowsCase> {};

TEST_P(ScoreScreenArrows, StepOneLevelAndOfferOnlyTheArrowsThatLeadSomewhere) {
  writeRegistry(registryFile("\"67\""));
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
  writeRegistry(registryFile("\"67\""));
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
  writeRegistry(registryFile("dword:00000042"));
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

// The player can still open the screen, see what is there and reset the table.
TEST_F(ScoreScreenTest, OpensWithWhatCouldBeReadWhenATableCannotBeRead) {
  struct Case {
    const char* name;
    std::function<void(ScoreScreenTest&)> damage;
    std::string firstName;  // place 1 as shown
  };
  const Case cases[] = {
      {"a value of another type in the easy table",
       [](ScoreScreenTest& t) {
         std::string text = registryFile("\"1\"");
         text.replace(text.find("\"2b\"=\"68\""), 9, "\"2b\"=hex:01,02");
         t.writeRegistry(text);
       },
       "Ala1"},
      {"a registry file that cannot be read",
       [](ScoreScreenTest& t) { fs::create_directories(t.file); },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage(*this);
    for (ui::Label* l : screen.lKsywa) l->setCaption("");
    menu.wyniki->pressed().show();
    EXPECT_ANY_THROW(menu.Timer1Timer()) << "the failure goes to the message box";
    EXPECT_TRUE(screen.visible());
    EXPECT_TRUE(screen.pLatwy->visible());
    EXPECT_TRUE(screen.Del_Scr->visible());
    EXPECT_EQ(screen.lKsywa[0]->caption(), c.firstName);
    EXPECT_FALSE(menu.wyniki->pressed().visible());
    screen.hide();
    fs::remove_all(file);
  }
}

}  // namespace
