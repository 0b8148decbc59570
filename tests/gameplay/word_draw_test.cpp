/*
 * Checks which word numbers WordDraw picks when its clock is set by hand. A Drawer sets the
 * second, draws, and returns the number, which counts from 1 in the list. The first draw of a game
 * empties the history and fills slot 0; each next draw goes into the slot given and avoids the
 * numbers already held. As a draw depends only on the second and the history, tests can search for
 * a second that gives a wanted number and then replay it.
 */
#include "game/gameplay/word_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameplay/word_lists.h"
#include "platform/sys/cp1250.h"

namespace {

using gameplay::WordDraw;

// A draw over a list whose clock the test sets by hand.
struct Drawer {
  // The clock captures this, so a copied Drawer would go on reading the original's now. That is
  // why copying is deleted.
  explicit Drawer(std::span<const std::string> list) : draw(list, [this] { return now; }) {}
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  // Starts a new game at the given second. The history of the game before is gone afterwards.
  int first(std::int64_t second) {
    now = second;
    draw.drawFirst();
    return draw.wordNo();
  }
  int next(std::int64_t second, int slot) {
    now = second;
    draw.drawNext(slot);
    return draw.wordNo();
  }

  std::int64_t now = 0;
  WordDraw draw;
};

// The first second in [0, limit) for which pred holds.
std::optional<std::int64_t> findSecond(const std::function<bool(std::int64_t)>& pred,
                                       std::int64_t limit = 100000) {
  for (std::int64_t s = 0; s < limit; ++s)
    if (pred(s)) return s;
  return std::nullopt;
}

void expectCurrentWordMatches(const WordDraw& draw, std::span<const std::string> list) {
  // The two range checks come first because they guard the index below: word number 6 is list[5],
  // and a number of 0 would reach before the list.
  ASSERT_GE(draw.wordNo(), 1);
  ASSERT_LE(draw.wordNo(), draw.wordCount());
  EXPECT_EQ(draw.currentWord(), list[static_cast<std::size_t>(draw.wordNo() - 1)]);
}

struct Level {
  const char* name;
  std::span<const std::string> (*words)();
};
void PrintTo(const Level& level, std::ostream* os) { *os << level.name; }

class WordDrawLevelTest : public ::testing::TestWithParam<Level> {};

INSTANTIATE_TEST_SUITE_P(Levels, WordDrawLevelTest,
                         ::testing::Values(Level{"easy", &gameplay::easyWords},
                                           Level{"medium", &gameplay::mediumWords},
                                           Level{"hard", &gameplay::hardWords}),
                         [](const auto& info) { return std::string(info.param.name); });

// Off-by-one faults show up here: a draw of 0, or word 150 never coming up.
TEST_P(WordDrawLevelTest, FirstDrawReachesEveryWordNumberFromOneToTheLast) {
  auto list = GetParam().words();
  Drawer d(list);
  EXPECT_EQ(d.draw.wordCount(), 150);
  std::set<int> seen;
  // 3000 seconds for 150 words give each number about 20 chances on average.
  for (std::int64_t s = 0; s < 3000; ++s) {
    seen.insert(d.first(s));
    expectCurrentWordMatches(d.draw, list);
  }
  EXPECT_EQ(seen.size(), 150u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 150);
}

TEST_P(WordDrawLevelTest, NextDrawReachesEveryWordNumberNotYetDrawn) {
  auto list = GetParam().words();
  Drawer d(list);
  const int firstWord = d.first(0);
  std::set<int> seen;
  for (std::int64_t s = 1; s < 3000; ++s) {
    // Every pass restarts the same game, so the history holds just firstWord when the next word is
    // drawn. Without this, words from earlier passes would be excluded as well.
    ASSERT_EQ(d.first(0), firstWord);
    const int n = d.next(s, 2);
    ASSERT_NE(n, firstWord);
    expectCurrentWordMatches(d.draw, list);
    seen.insert(n);
  }
  // All 150 numbers except the first word's. If that was 1 the lowest seen is 2, and if it was 150
  // the highest is 149.
  EXPECT_EQ(seen.size(), 149u);
  EXPECT_EQ(*seen.begin(), firstWord == 1 ? 2 : 1);
  EXPECT_EQ(*seen.rbegin(), firstWord == 150 ? 149 : 150);
}

// How the clock moves during a game: a fast player may solve every word
// within the same second, and then every reseed uses the same seed.
struct ClockStep {
  const char* name;
  std::int64_t secondsPerDraw;
};
void PrintTo(const ClockStep& step, std::ostream* os) { *os << step.name; }

class WordDrawGameTest : public ::testing::TestWithParam<ClockStep> {};

INSTANTIATE_TEST_SUITE_P(Clocks, WordDrawGameTest,
                         ::testing::Values(ClockStep{"SameSecond", 0}, ClockStep{"OneSecond", 1},
                                           ClockStep{"Minute", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(WordDrawGameTest, NoWordNumberRepeatsWithinAGame) {
  auto list = gameplay::hardWords();
  Drawer d(list);
  for (std::int64_t start = 0; start < 200; ++start) {
    // Games start 1000 seconds apart. The slowest clock adds 10 times 60, so a game ends by second
    // 600 of its own span and never runs into the next.
    std::int64_t now = start * 1000;
    std::set<int> drawn = {d.first(now)};
    for (int round = 2; round <= 11; ++round) {
      now += GetParam().secondsPerDraw;
      const int n = d.next(now, round);
      // insert reports false for a number that is already in the set, which is how a repeat shows.
      ASSERT_TRUE(drawn.insert(n).second) << "word " << n << " again in round " << round;
      EXPECT_EQ(d.draw.history()[round], n);
      expectCurrentWordMatches(d.draw, list);
    }
    EXPECT_EQ(d.draw.history()[1], 0) << "slot 1 belongs to no round";
    // A 0 marks an empty slot. Slots 0 and 2 to 11 are filled, so slot 1 must be the single one
    // left.
    EXPECT_EQ(std::ranges::count(d.draw.history(), 0), 1);
  }
}

TEST(WordDrawTest, NewGameEmptiesTheHistory) {
  Drawer d(gameplay::easyWords());
  d.first(100);
  for (int round = 2; round <= 11; ++round) d.next(100 + round, round);
  ASSERT_EQ(std::ranges::count(d.draw.history(), 0), 1);

  const int n = d.first(5000);
  // The braces set all slots to 0, so the comparison demands that only slot 0 is filled after the
  // restart.
  std::array<std::uint8_t, WordDraw::kSlots> expected{};
  expected[0] = static_cast<std::uint8_t>(n);
  EXPECT_EQ(d.draw.history(), expected);
}

TEST(WordDrawTest, FirstDrawDependsOnlyOnTheSecond) {
  Drawer a(gameplay::mediumWords());
  Drawer b(gameplay::mediumWords());
  const int n = a.first(1234567);
  // A whole game lies between the two draws from the same second, and b has never played one.
  // Neither difference may change the number.
  for (int round = 2; round <= 11; ++round) a.next(round, round);
  EXPECT_EQ(a.first(1234567), n);
  EXPECT_EQ(b.first(1234567), n);
}

// Two games whose first word came from different seconds hold the same
// history; a next draw that reseeds must then give both the same word.
TEST(WordDrawTest, NextDrawDependsOnlyOnTheSecondAndTheHistory) {
  auto list = gameplay::mediumWords();
  Drawer a(list);
  Drawer b(list);
  const int firstWord = a.first(10);
  // The second 10 is ruled out because two identical starts would prove nothing. The search leaves
  // b at its last try, so the loop below replays both first draws each time.
  auto other = findSecond([&](std::int64_t s) { return s != 10 && b.first(s) == firstWord; });
  ASSERT_TRUE(other.has_value());

  for (std::int64_t s = 20; s < 60; ++s) {
    a.first(10);
    b.first(*other);
    EXPECT_EQ(a.next(s, 2), b.next(s, 2)) << "second " << s;
  }
}

// The history holds word numbers: the two CHOINKA entries are two words.
TEST(WordDrawTest, HardListCanDrawChoinkaTwiceInOneGame) {
  const std::string choinka = "CHOINKA"_cp;
  auto list = gameplay::hardWords();
  Drawer d(list);
  auto start = findSecond([&](std::int64_t s) { return d.first(s) == 6; });
  ASSERT_TRUE(start.has_value());
  // Word 6 is drawn again before each try, so 38 is sought in a game whose history holds only that
  // word. Both searches change d, which is why the game is replayed from the start afterwards.
  auto later = findSecond([&](std::int64_t s) {
    d.first(*start);
    return d.next(s, 2) == 38;
  });
  ASSERT_TRUE(later.has_value());

  EXPECT_EQ(d.first(*start), 6);
  EXPECT_EQ(d.draw.currentWord(), choinka);
  EXPECT_EQ(d.next(*later, 2), 38);
  EXPECT_EQ(d.draw.currentWord(), choinka);
  EXPECT_EQ(d.draw.history()[0], 6);
  EXPECT_EQ(d.draw.history()[2], 38);
}

TEST(WordDrawTest, SlotOutsideTheHistoryThrowsAndChangesNothing) {
  Drawer d(gameplay::easyWords());
  d.first(42);
  d.next(43, 2);
  const auto history = d.draw.history();
  const int wordNo = d.draw.wordNo();
  const std::string word = d.draw.currentWord();

  // kSlots is the first index past the end. 255 and the two int limits would show a slot number
  // that is cut down to a smaller type before it is checked.
  for (int slot : {-1, WordDraw::kSlots, 255, INT_MIN, INT_MAX}) {
    EXPECT_THROW(d.next(44, slot), std::out_of_range) << "slot " << slot;
    EXPECT_EQ(d.draw.history(), history);
    EXPECT_EQ(d.draw.wordNo(), wordNo);
    EXPECT_EQ(d.draw.currentWord(), word);
  }
}

TEST(WordDrawTest, RejectsListsTheHistoryCannotNumber) {
  // The history keeps numbers as 8-bit values with 0 for an empty slot, which leaves 1 to 255 for
  // words. A list of 256 is one too long, and 255 must still be accepted.
  const std::vector<std::string> tooLong(256, "ABCDE");
  const auto clock = [] { return std::int64_t{0}; };
  EXPECT_THROW(WordDraw({}, clock), std::invalid_argument);
  EXPECT_THROW(WordDraw(tooLong, clock), std::invalid_argument);
  EXPECT_THROW(WordDraw(gameplay::easyWords(), nullptr), std::invalid_argument);
  EXPECT_NO_THROW(WordDraw(std::span(tooLong).first(255), clock));
}

// A list shorter than a game must not make the next draw search forever.
TEST(WordDrawTest, NextDrawThrowsWhenEveryWordIsDrawn) {
  const std::vector<std::string> words = {"ALA", "OLA", "ELA"};
  Drawer d(words);
  // Values in braces are evaluated from left to right, so the first draw is sure to come before
  // the two next draws.
  std::set<int> drawn = {d.first(7), d.next(7, 2), d.next(7, 3)};
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
  const auto history = d.draw.history();
  // Slot 4 is a valid slot, so the exception comes from the lack of words and not from the slot
  // check. The history must stay as it was.
  EXPECT_THROW(d.next(7, 4), std::logic_error);
  EXPECT_EQ(d.draw.history(), history);
}

}  // namespace
