/*
 * Plays the main menu with simulated mouse input and checks what opening a screen or starting a
 * level takes from the configuration file and the score tables. Button presses also let the
 * application loop run, because a button's action comes after the release and not inside it. The
 * configuration tests rewrite the file between two presses, so a value kept from before can be
 * told from one read again.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/scores/score_store.h"
#include "game_fixture.h"
#include "platform/sys/files.h"

namespace {

// Presses a skinned button the way the player does and lets its tick come.
struct MenuFlowTest : GameTest {
  // Aims at the middle of the idle look, in window coordinates, and moves there before pressing,
  // as a real pointer would.
  void pressButton(const toolkit::SkinnedButton* b) {
    const ui::Point o = b->idle().formOrigin();
    const ui::Point p{o.x + b->idle().width() / 2, o.y + b->idle().height() / 2};
    h.move(menu, p.x, p.y);
    h.press(menu, p.x, p.y);
    h.release(menu, p.x, p.y);
    h.app.runFor(50);
  }
  void writeConfig(const std::string& bytes) { ASSERT_TRUE(sys::writeFile("DATA\\Config.cfg", bytes)); }
  // The options' cancel snapshot: music row, track, effects row.
  std::tuple<int, int, int> snapshot() const {
    const assets::TfOptions& o = *menu.fOptions1;
    return {o.SavedMode, o.SavedTrack, o.SavedEffects};
  }
};

TEST_F(MenuFlowTest, OpeningTheOptionsTwiceWithoutChangeGivesTheSameSnapshot) {
  writeConfig("0\r\n0\r\n1\r\n12\r\n0\r\n");
  pressButton(menu.opcje);
  ASSERT_TRUE(menu.fOptions1->visible());
  const auto first = snapshot();
  EXPECT_EQ(first, std::make_tuple(3, 12, 2));
  menu.fOptions1->hide();
  pressButton(menu.opcje);
  EXPECT_EQ(snapshot(), first);
}

TEST_F(MenuFlowTest, TheSnapshotTakesTheTrackOnlyForASingleTrack) {
  writeConfig("0\r\n0\r\n1\r\n7\r\n1\r\n");
  pressButton(menu.opcje);
  EXPECT_EQ(menu.fOptions1->SavedTrack, 7);
  menu.fOptions1->hide();
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  pressButton(menu.opcje);
  EXPECT_EQ(menu.fOptions1->SavedMode, 2);
  EXPECT_EQ(menu.fOptions1->SavedTrack, 7) << "kept from before";
  EXPECT_EQ(menu.fOptions1->SavedEffects, 1);
}

// A hand-edited track that is no number stops the snapshot where the
// conversion fails: the mode is taken, the track and the effects are not.
TEST_F(MenuFlowTest, ATrackThatIsNoNumberStopsTheSnapshotAtTheTrack) {
  writeConfig("0\r\n0\r\n1\r\n7\r\n1\r\n");
  pressButton(menu.opcje);
  ASSERT_EQ(snapshot(), std::make_tuple(3, 7, 1));
  menu.fOptions1->hide();
  // This file asks for effects row 2, so the 1 still in the snapshot shows that nothing after the
  // failed track was taken.
  writeConfig("0\r\n0\r\n1\r\n12a\r\n0\r\n");
  pressButton(menu.opcje);
  EXPECT_TRUE(menu.fOptions1->visible());
  EXPECT_EQ(menu.fOptions1->Label9->caption(), "12a");
  EXPECT_EQ(snapshot(), std::make_tuple(3, 7, 1));
}

TEST_F(MenuFlowTest, EveryLevelStartReadsTheConfigurationAgain) {
  pressButton(menu.nowa_gra);
  ASSERT_TRUE(menu.fPoziom1->visible());
  ui::Image& marker = *menu.fOptions1->Yeach2;
  // Effects off puts the marker at 114 and effects on at 58; starting a level moves it although
  // the options screen stays closed.
  writeConfig("0\r\n1\r\n0\r\n0\r\n0\r\n");
  pressButton(menu.fPoziom1->pSredni);
  EXPECT_TRUE(menu.fSredni1->visible());
  EXPECT_FALSE(menu.fPoziom1->visible());
  EXPECT_EQ(menu.CurrentLevel, 2);
  EXPECT_EQ(marker.top(), 114);
  // The same level again, the file changed in between.
  menu.fSredni1->hide();
  menu.fPoziom1->show();
  writeConfig("0\r\n1\r\n0\r\n0\r\n1\r\n");
  pressButton(menu.fPoziom1->pSredni);
  EXPECT_EQ(marker.top(), 58);
}

TEST_F(MenuFlowTest, TheLevelSelectionsBackButtonLeavesEveryButtonIdle) {
  pressButton(menu.nowa_gra);
  auto& p = *menu.fPoziom1;
  // Hovering one level button does not reset another.
  for (const toolkit::SkinnedButton* b : {p.pLatwy, p.pTrudny}) {
    const ui::Point o = b->idle().formOrigin();
    h.move(menu, o.x + 5, o.y + 5);
  }
  h.settle();
  EXPECT_TRUE(p.pLatwy->hovered().visible());
  EXPECT_TRUE(p.pTrudny->hovered().visible());
  pressButton(p.powrot);
  EXPECT_FALSE(p.visible());
  // A look left pressed by the back button would show only when the selection opens again.
  pressButton(menu.nowa_gra);
  EXPECT_TRUE(p.powrot->idle().visible());
  EXPECT_FALSE(p.powrot->pressed().visible());
}

TEST_F(MenuFlowTest, TheScoreScreenAlwaysOpensAtTheEasyTable) {
  scores::ScoreStore store;
  store.CreateDefaultTablesIfMissing();
  store.InsertScore(scores::kLevelKeys[0], "Ala", "9");
  auto& w = *menu.fWyniki1;
  // Leaves the screen as if the hard table had been on show, so that opening it has something to
  // reset.
  w.pLatwy->hide(), w.pTrudny->show();
  pressButton(menu.wyniki);
  EXPECT_TRUE(w.visible());
  EXPECT_TRUE(w.pLatwy->visible());
  EXPECT_FALSE(w.pTrudny->visible());
  EXPECT_FALSE(w.sLeft->idle().visible());
  EXPECT_TRUE(w.sRight->idle().visible());
  EXPECT_EQ(w.lMiejsce[0]->caption(), "1.");
  EXPECT_EQ(w.lKsywa[0]->caption(), "Ala");
  EXPECT_EQ(w.lPunkt[0]->caption(), "9");
  EXPECT_EQ(w.Del_Scr->caption(), "Skasuj wyniki");
}

}  // namespace
