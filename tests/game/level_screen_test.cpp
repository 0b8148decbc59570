/*
 * Plays the three level screens on a headless main window and checks what the player sees of a
 * round, a win and a loss. A test starts a game on a chosen word by setting the backend's
 * calendar, types letters into the menu window, and reads captions, boxes and pictures back from
 * the level. Words are held in code page 1250 while typed text is UTF-8, so the tests convert
 * between the two. The pause after a solved word is stepped through with runFor, which lets its
 * 2000 ms be checked exactly.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "game/gameplay/alphabet.h"
#include "game_fixture.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/files.h"

namespace {

using LevelScreenTest = GameTest;

TEST_F(LevelScreenTest, StartGameShowsAFreshBoard) {
  auto& easy = *menu.fLatwy1;
  // Hidden by hand first, so the loop below proves that StartGame brings a used letter back.
  easy.letterLabel('B').hide();
  start(easy, "PALEC");
  EXPECT_EQ(menu.CurrentLevel, 1);
  EXPECT_TRUE(easy.visible());
  EXPECT_FALSE(menu.fPoziom1->visible());
  EXPECT_EQ(easy.lLPunkt->caption(), "0");
  EXPECT_EQ(easy.lLPoziom->caption(), "1");
  EXPECT_EQ(boxes(easy), "P___C");
  EXPECT_TRUE(showsStage(easy, 0));
  for (const auto& l : gameplay::kAlphabet) EXPECT_TRUE(easy.letterLabel(l.upper).visible()) << l.label;
  // "Wczytywanie..." centred on the 564 x 443 main window.
  EXPECT_TRUE(easy.LoadIMG->visible());
  // x is (564 - 278) / 2 = 143 and y is (443 - 36) / 2 = 203.5, rounded down to 203.
  EXPECT_EQ(easy.LoadIMG->bounds(), (ui::Rect{143, 203, 278, 36}));
}

TEST_F(LevelScreenTest, EachLevelShowsItsBoxesWithTheOuterLettersFilled) {
  struct Case {
    gameplay::TfLevel* level;
    std::string word;
    std::string shown;
  };
  const Case cases[] = {
      {menu.fLatwy1, "PALEC", "P___C"},
      {menu.fSredni1, "KOCHAĆ"_cp, "K____Ć"_cp},
      {menu.fTrudny1, "AMFIBIA", "A_____A"},
  };
  for (const auto& c : cases) {
    start(*c.level, c.word);
    EXPECT_EQ(boxes(*c.level), c.shown);
    EXPECT_EQ(menu.CurrentLevel, c.level->traits().level);
  }
  // box() counts from 1 whatever the controls are called: the first box here is Lit0, while the
  // seventh of the hard level is Lit7.
  EXPECT_EQ(menu.fSredni1->box(1).name(), "Lit0");
  EXPECT_EQ(menu.fTrudny1->box(7).name(), "Lit7");
}

TEST_F(LevelScreenTest, PalecSolvedWithoutAMissBlinksTheBonusAndMovesOnTwoSecondsLater) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  type("a");
  type("L");
  type("e");
  EXPECT_EQ(boxes(easy), "PALEC");
  // A found letter gives 1 point, as the lost game below shows with its A, so three letters give 3
  // and the other 5 come with solving the word without a miss.
  EXPECT_EQ(easy.lLPunkt->caption(), "8");
  EXPECT_TRUE(easy.Lbonus->visible());
  EXPECT_TRUE(easy.Lbonus->Blink());
  h.app.runFor(200);
  EXPECT_FALSE(easy.Lbonus->visible()) << "blinks every 200 ms";
  // At 200 + 1799 = 1999 ms the first word still stands; one more millisecond completes the 2000
  // ms pause.
  h.app.runFor(1799);
  EXPECT_EQ(easy.lLPoziom->caption(), "1");
  h.app.runFor(1);
  EXPECT_EQ(easy.lLPoziom->caption(), "2");
  EXPECT_FALSE(easy.Lbonus->visible());
  EXPECT_FALSE(easy.Lbonus->Blink());
  EXPECT_NE(easy.engine().word(), "PALEC");
  EXPECT_EQ(boxes(easy).find('_'), 1u);
  EXPECT_TRUE(easy.letterLabel('A').visible()) << "all letters come back for the new word";
}

TEST_F(LevelScreenTest, TypedLettersAreGuessedInEitherCase) {
  struct Case {
    std::string word;
    std::string typed;  // UTF-8, as the window system delivers it
    std::string shown;
    int stage;
  };
  // The first and last letters are given, so guessing one counts only if it also stands inside: C
  // misses in PALEC and hits in FACET.
  const Case cases[] = {
      {"PALEC", "c", "P___C", 1},  // C only at the end: a miss
      {"PALEC", "C", "P___C", 1},
      {"FACET", "c", "F_C_T", 0},
      {"FACET", "C", "F_C_T", 0},
      {"GOŁĄB"_cp, "ą", "G__Ą_"_cp, 0},
      {"GOŁĄB"_cp, "Ą", "G__Ą_"_cp, 0},
      {"GOŁĄB"_cp, "ż", "G___B"_cp, 1},
  };
  auto& easy = *menu.fLatwy1;
  for (const auto& c : cases) {
    start(easy, c.word);
    type(c.typed);
    std::string expected = c.shown;
    // Writes the given last letter over the final character, so G__Ą_ is compared as G__ĄB. Code
    // page 1250 has one byte a letter, so back() is a whole letter.
    expected.back() = c.word.back();
    EXPECT_EQ(boxes(easy), expected) << c.typed;
    EXPECT_TRUE(showsStage(easy, c.stage)) << c.typed;
  }
}

// Every letter of the alphabet, written out here rather than taken from the
// game's own table, counts in both cases: inside PALEC it fills its boxes,
// otherwise it is a miss, and its keyboard label hides either way.
TEST_F(LevelScreenTest, EveryPolishLetterCountsInBothCases) {
  const std::pair<const char*, const char*> alphabet[] = {
      {"a", "A"}, {"ą", "Ą"}, {"b", "B"}, {"c", "C"}, {"ć", "Ć"}, {"d", "D"}, {"e", "E"}, {"ę", "Ę"}, {"f", "F"},
      {"g", "G"}, {"h", "H"}, {"i", "I"}, {"j", "J"}, {"k", "K"}, {"l", "L"}, {"ł", "Ł"}, {"m", "M"}, {"n", "N"},
      {"ń", "Ń"}, {"o", "O"}, {"ó", "Ó"}, {"p", "P"}, {"q", "Q"}, {"r", "R"}, {"s", "S"}, {"ś", "Ś"}, {"t", "T"},
      {"u", "U"}, {"v", "V"}, {"w", "W"}, {"x", "X"}, {"y", "Y"}, {"z", "Z"}, {"ź", "Ź"}, {"ż", "Ż"},
  };
  ASSERT_EQ(std::size(alphabet), 35u);
  auto& easy = *menu.fLatwy1;
  for (const auto& [lower, upper] : alphabet) {
    // One byte in code page 1250, kept unsigned because the Polish letters lie above 127 and would
    // be negative where char is signed.
    const unsigned char code = static_cast<unsigned char>(sys::cp1250::fromUtf8(upper)[0]);
    for (const char* typed : {lower, upper}) {
      SCOPED_TRACE(typed);
      start(easy, "PALEC");
      type(typed);
      // P and C are left out: they stand only at the ends of PALEC, so typing them is a miss and
      // the boxes stay unchanged.
      const std::string inner = "ALE";
      const bool hit = inner.find(static_cast<char>(code)) != std::string::npos;
      std::string expected = "P___C";
      for (std::size_t i = 1; i < 4; ++i)
        if (static_cast<unsigned char>("PALEC"[i]) == code) expected[i] = "PALEC"[i];
      EXPECT_EQ(boxes(easy), expected);
      EXPECT_TRUE(showsStage(easy, hit ? 0 : 1));
      EXPECT_FALSE(easy.letterLabel(code).visible()) << "the used letter's label hides";
    }
  }
}

TEST_F(LevelScreenTest, AUsedLetterIsIgnored) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  type("b");
  type("B");
  type("b");
  EXPECT_EQ(easy.engine().misses(), 1u);
  EXPECT_TRUE(showsStage(easy, 1));
}

TEST_F(LevelScreenTest, OnlyABarKeepsTheLoadingPictureShown) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  type("|");
  EXPECT_TRUE(easy.LoadIMG->visible());
  type("7");
  EXPECT_FALSE(easy.LoadIMG->visible());
}

TEST_F(LevelScreenTest, TheTenthMissEndsTheGameWithTheLostTitleAndThePoints) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  type("a");
  // Nine letters that PALEC does not contain, one short of the ten misses that end the game.
  for (const char* miss : {"b", "d", "f", "g", "h", "i", "j", "k", "m"}) type(miss);
  EXPECT_TRUE(showsStage(easy, 9));
  EXPECT_FALSE(easy.fWygrana1->visible());
  type("n");
  EXPECT_TRUE(easy.fWygrana1->visible());
  EXPECT_TRUE(showsStage(easy, 9)) << "the picture stays complete";
  EXPECT_EQ(easy.fWygrana1->lpunktos->caption(), "1");
  EXPECT_TRUE(easy.fWygrana1->Gratulacje->hasPicture());
  EXPECT_TRUE(h.backend->messages().empty());
  // The title was read under its working name and is disguised again.
  EXPECT_TRUE(sys::fileExists("DATA\\images\\tytul_latwy_p.dje"));
  EXPECT_FALSE(sys::fileExists("DATA\\images\\tytul_latwy_p.bmp"));
  type("o");
  EXPECT_TRUE(easy.letterLabel('O').visible()) << "letters are ignored once the game has ended";
}

TEST_F(LevelScreenTest, AMissingTitlePictureIsReportedOnceAndThePointsStillShow) {
  ASSERT_TRUE(sys::removeFile("DATA\\images\\tytul_latwy_p.dje"));
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  for (const char* miss : {"b", "d", "f", "g", "h", "i", "j", "k", "m", "n"}) type(miss);
  EXPECT_TRUE(easy.fWygrana1->visible());
  EXPECT_EQ(easy.fWygrana1->lpunktos->caption(), "0");
  ASSERT_EQ(h.backend->messages().size(), 1u);
  // The message names the .bmp although the .dje was removed, because the picture is read under
  // its working name.
  EXPECT_NE(h.backend->messages()[0].find("tytul_latwy_p.bmp"), std::string::npos) << h.backend->messages()[0];
  type("o");
  EXPECT_EQ(h.backend->messages().size(), 1u);
}

TEST_F(LevelScreenTest, TheTenthSolvedWordWinsWithItsBonus) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  // Each word solved without a miss is worth 8 points, hence 80 after ten. The overlay waits for
  // the 2000 ms pause even after the tenth word.
  for (int round = 1; round <= 10; ++round) {
    ASSERT_EQ(easy.lLPoziom->caption(), std::to_string(round));
    solve(easy);
    EXPECT_FALSE(easy.fWygrana1->visible());
    h.app.runFor(2000);
  }
  EXPECT_TRUE(easy.fWygrana1->visible());
  EXPECT_EQ(easy.fWygrana1->lpunktos->caption(), "80");
  EXPECT_EQ(easy.lLPoziom->caption(), "11") << "an eleventh word waits behind the overlay";
}

TEST_F(LevelScreenTest, ALossDuringThePauseIsNotTurnedIntoAWin) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  for (int round = 1; round < 10; ++round) {
    solve(easy);
    h.app.runFor(2000);
  }
  // Unlike the nine rounds before, the pause is not waited out here, so the win is still pending
  // when the misses start.
  solve(easy);
  ASSERT_TRUE(easy.Lbonus->Blink()) << "the tenth word solved without a miss";
  // Letters still count during the pause, so the unused ones are typed until the misses lose the
  // game.
  for (const auto& l : gameplay::kAlphabet) {
    if (easy.fWygrana1->visible()) break;
    if (easy.letterLabel(l.upper).visible()) type(sys::cp1250::toUtf8(std::string(1, static_cast<char>(l.upper))));
  }
  ASSERT_TRUE(easy.fWygrana1->visible());
  // The bonus stops with the game: nothing blinks on under the overlay.
  EXPECT_FALSE(easy.Lbonus->Blink());
  EXPECT_FALSE(easy.Lbonus->visible());
  h.backend->clearMessages();
  // Longer than the 2000 ms pause, so a next word left pending would have raised the level to 11.
  h.app.runFor(3000);
  EXPECT_FALSE(easy.Lbonus->visible());
  EXPECT_EQ(easy.lLPoziom->caption(), "10");
  EXPECT_TRUE(h.backend->messages().empty()) << "no second end of the game";
}

TEST_F(LevelScreenTest, ANewGameCancelsANextWordStillPending) {
  auto& easy = *menu.fLatwy1;
  start(easy, "PALEC");
  solve(easy);
  // Half of the pause. Without the cancel the old next word would come 1000 ms into the new game,
  // within the 1500 ms run below, and replace WANNA.
  h.app.runFor(1000);
  start(easy, "WANNA");
  h.app.runFor(1500);
  EXPECT_EQ(easy.engine().word(), "WANNA");
  EXPECT_EQ(easy.lLPoziom->caption(), "1");
  EXPECT_FALSE(easy.Lbonus->visible());
}

}  // namespace
