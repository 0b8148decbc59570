/*
 * Plays words against RoundEngine and checks the letters shown, the points, the misses and how a
 * game ends. The clock is a plain field: startWith sets it to a second whose reseed draws the
 * wanted word, so a test knows its letters in advance, and later words are solved by reading them
 * from the engine. Each inner position revealed earns a point, and solving without a miss adds 5.
 * The tests solve a word before they call nextWord.
 */
#include "game/gameplay/round_engine.h"

#include <gtest/gtest.h>

#include <set>

#include "draw_fixtures.h"
#include "game/gameplay/word_lists.h"
#include "platform/sys/cp1250.h"

namespace {

using gameplay::RoundEngine;
using Outcome = RoundEngine::Outcome;

struct RoundEngineTest : ::testing::Test {
  // Declared before the engine because the engine's clock reads it through this, and members are
  // initialized in the order of declaration.
  std::int64_t now = 0;
  RoundEngine engine{gameplay::easyWords(), [this] { return now; }};

  void startWith(const std::string& word) {
    // The search must use the same list as the engine, or the second found would draw another
    // word. The clock then stands still, so the later draws of the test happen in that same
    // second.
    now = secondsForFirstWord(gameplay::easyWords(), word);
    engine.startGame();
    ASSERT_EQ(engine.word(), word);
  }
  // Solves the current word with its inner letters, without a miss.
  void solve() {
    // A copy of the word, of which the first and last letters are skipped because guessing them
    // can count as a miss. A letter that occurs twice is guessed twice, and the second guess earns
    // nothing.
    const std::string w = engine.word();
    for (std::size_t i = 1; i + 1 < w.size(); ++i) engine.guess(static_cast<unsigned char>(w[i]));
    ASSERT_EQ(engine.shown(), w);
  }
  // For PALEC this gives B, since A is in the word. 0 would mean that the word holds all of A to
  // Z.
  unsigned char absentLetter() {
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
      if (engine.word().find(static_cast<char>(c)) == std::string::npos) return c;
    return 0;
  }
};

TEST_F(RoundEngineTest, AGameStartsWithTheOuterLettersShown) {
  startWith("PALEC");
  EXPECT_EQ(engine.shown(), "P___C");
  EXPECT_EQ(engine.points(), 0);
  EXPECT_EQ(engine.round(), 1);
  EXPECT_EQ(engine.misses(), 0u);
}

TEST_F(RoundEngineTest, PalecSolvedWithoutAMissEarnsThreePointsAndTheBonus) {
  startWith("PALEC");
  EXPECT_EQ(engine.guess('A'), Outcome::Revealed);
  EXPECT_EQ(engine.guess('L'), Outcome::Revealed);
  EXPECT_EQ(engine.guess('E'), Outcome::Solved);
  EXPECT_TRUE(engine.bonusEarned());
  EXPECT_EQ(engine.points(), 3 + 5);
}

TEST_F(RoundEngineTest, AnOuterLetterIsAMissAndCostsTheBonus) {
  startWith("PALEC");
  // P is in the word but already shown, and a guess counts only if it matches an inner position.
  EXPECT_EQ(engine.guess('P'), Outcome::Missed);
  EXPECT_EQ(engine.misses(), 1u);
  engine.guess('A'), engine.guess('L');
  EXPECT_EQ(engine.guess('E'), Outcome::Solved);
  EXPECT_FALSE(engine.bonusEarned());
  EXPECT_EQ(engine.points(), 3);
}

TEST_F(RoundEngineTest, ALetterEarnsOnePointPerPositionItReveals) {
  struct Case {
    const char* word;
    unsigned char letter;
    const char* shown;
    int points;
  };
  const Case cases[] = {
      {"WANNA", 'N', "W_NNA", 2},  // two boxes, two points
      {"TEATR", 'T', "T__TR", 1},  // only position 4: position 1 was shown from the start
  };
  for (const auto& c : cases) {
    startWith(c.word);
    engine.guess(c.letter);
    EXPECT_EQ(engine.shown(), c.shown);
    EXPECT_EQ(engine.points(), c.points) << c.word;
  }
}

TEST_F(RoundEngineTest, TheNinthMissShowsTheLastStageAndTheTenthLoses) {
  startWith("PALEC");
  // None of these nine is in PALEC, and neither is N, the tenth miss below. The loss also sets the
  // miss count back to 0.
  const unsigned char misses[] = {'B', 'D', 'F', 'G', 'H', 'I', 'J', 'K', 'M'};
  for (unsigned i = 0; i < 9; ++i) {
    EXPECT_EQ(engine.guess(misses[i]), Outcome::Missed);
    EXPECT_EQ(engine.misses(), i + 1);
  }
  EXPECT_EQ(engine.guess('N'), Outcome::Lost);
  EXPECT_TRUE(engine.ended());
  EXPECT_EQ(engine.misses(), 0u);
  EXPECT_EQ(engine.guess('A'), Outcome::Ignored) << "letters no longer count once the game has ended";
}

TEST_F(RoundEngineTest, TheTenthSolvedWordWinsWithItsBonusAndDrawsAnEleventh) {
  startWith("PALEC");
  for (int round = 1; round <= 10; ++round) {
    ASSERT_EQ(engine.round(), round);
    solve();
    // Each word solved here has three inner positions, so it brings 3 + 5 = 8 points: 8 after
    // round 1, 80 after round 10.
    EXPECT_EQ(engine.points(), round * 8);
    EXPECT_EQ(engine.nextWord(), round < 10 ? RoundEngine::Next::Word : RoundEngine::Next::Won);
  }
  EXPECT_EQ(engine.points(), 80) << "a flawless easy game";
  EXPECT_EQ(engine.round(), 11);
  EXPECT_TRUE(engine.ended());
  const auto& h = engine.draw().history();
  std::set<int> seen;
  // The first word sits in slot 0 and rounds 2 to 11 use the slot of their own number, which gives
  // eleven words. Slot 1 stays 0.
  for (int slot : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) seen.insert(h[slot]);
  EXPECT_EQ(seen.size(), 11u) << "no word repeats within a game";
  EXPECT_EQ(h[1], 0);
}

TEST_F(RoundEngineTest, AMissDuringThePauseStillCountsButTheBonusStays) {
  startWith("PALEC");
  solve();
  // The 3 + 5 points were settled when the word was solved, so a miss that comes afterwards takes
  // nothing back.
  EXPECT_EQ(engine.guess(absentLetter()), Outcome::Missed);
  EXPECT_EQ(engine.points(), 8);
  // Guessing a letter of the solved word again earns nothing.
  EXPECT_EQ(engine.guess('A'), Outcome::Revealed);
  EXPECT_EQ(engine.points(), 8);
}

TEST_F(RoundEngineTest, MissesCountPerWord) {
  startWith("PALEC");
  engine.guess('B'), engine.guess('D');
  solve();
  engine.nextWord();
  EXPECT_EQ(engine.misses(), 0u);
  EXPECT_EQ(engine.shown().front(), engine.word().front());
  EXPECT_EQ(engine.shown().back(), engine.word().back());
}

TEST_F(RoundEngineTest, PolishLettersAreComparedAsCp1250Bytes) {
  startWith("GOŁĄB"_cp);
  // In this encoding Ł is a single byte above 127. The cast keeps it from turning negative where
  // char is signed.
  engine.guess(static_cast<unsigned char>("Ł"_cp.str()[0]));
  EXPECT_EQ(engine.shown(), "G_Ł_B"_cp.str());
}

}  // namespace
