/*
 * Runs the easy, medium and hard word lists through the same parameterised checks: size, word
 * length, first and last word, and the bytes used. Each LevelList row supplies a getter and the
 * values expected from it. Two further tests compare positions and duplicates, because a word is
 * addressed by its place in the list and a moved entry would change its number. Expected words are
 * CP1250 strings, so every comparison is made on single-byte letters.
 */
#include "game/gameplay/word_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/cp1250.h"

namespace {

using gameplay::kWordsPerList;

struct LevelList {
  const char* level;
  std::span<const std::string> (*words)();
  std::size_t length;
  std::string first;
  std::string last;
};
void PrintTo(const LevelList& list, std::ostream* os) { *os << list.level; }

class WordListTest : public ::testing::TestWithParam<LevelList> {};

TEST_P(WordListTest, HoldsOneHundredFiftyWordsOfTheLevelsLength) {
  const auto& p = GetParam();
  auto words = p.words();
  ASSERT_EQ(words.size(), kWordsPerList);
  // Comparing size() with a count of letters works because CP1250 stores each letter in one byte;
  // "PAŁAC" is 5 here but 6 in UTF-8.
  for (std::size_t k = 0; k < words.size(); ++k)
    EXPECT_EQ(words[k].size(), p.length) << "entry " << k << ": " << sys::cp1250::toUtf8(words[k]);
}

TEST_P(WordListTest, WordNumbersOneAndLastAreTheListEnds) {
  const auto& p = GetParam();
  auto words = p.words();
  // Must stop the test on failure, since front() and back() are undefined on an empty span.
  ASSERT_EQ(words.size(), kWordsPerList);
  EXPECT_EQ(words.front(), p.first);
  EXPECT_EQ(words.back(), p.last);
}

// Typed letters arrive as CP1250 codes of the Polish upper-case alphabet; any
// other byte (a UTF-8 leftover, a lower-case letter) could never be guessed.
TEST_P(WordListTest, UsesOnlyPolishUpperCaseLettersInCp1250) {
  const std::string alphabet = "AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ"_cp;
  // The 26 Latin letters plus 9 Polish ones; an unconverted UTF-8 literal would give 44 bytes and
  // let stray halves of letters pass.
  ASSERT_EQ(alphabet.size(), 35u);
  for (const auto& word : GetParam().words())
    for (char c : word)
      EXPECT_NE(alphabet.find(c), std::string::npos)
          << "byte " << int(static_cast<unsigned char>(c)) << " in " << sys::cp1250::toUtf8(word);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WordListTest,
    ::testing::Values(LevelList{"easy", &gameplay::easyWords, 5, "PALEC"_cp, "PAŁAC"_cp},
                      LevelList{"medium", &gameplay::mediumWords, 6, "KOCHAĆ"_cp, "REGION"_cp},
                      LevelList{"hard", &gameplay::hardWords, 7, "AMFIBIA"_cp, "ŻOŁĄDEK"_cp}),
    [](const auto& info) { return std::string(info.param.level); });

TEST(HardWordListTest, KeepsItsRepeatedEntriesAtTheirOwnWordNumbers) {
  auto words = gameplay::hardWords();
  ASSERT_EQ(words.size(), kWordsPerList);
  const struct {
    int wordNo;
    std::string word;
  } cases[] = {{6, "CHOINKA"_cp},  {38, "CHOINKA"_cp}, {18, "PUDEŁKO"_cp},
               {57, "PUDEŁKO"_cp}, {35, "KAŁCZUK"_cp}};
  // Word numbers start at 1, so word number 6 is words[5].
  for (const auto& c : cases) EXPECT_EQ(words[c.wordNo - 1], c.word) << "word number " << c.wordNo;
}

// Only those two words repeat: a doubled or dropped entry elsewhere shifts the
// word numbers of everything after it.
TEST(WordListsTest, RepeatOnlyTheKnownHardWords) {
  auto repeats = [](std::span<const std::string> words) {
    std::vector<std::string> sorted(words.begin(), words.end());
    std::ranges::sort(sorted);
    std::vector<std::string> out;
    // Equal words are neighbours after sorting, and each one adds an entry for every copy beyond
    // the first. A word held three times would come out twice, so the expected result also proves
    // that the known words occur exactly twice.
    for (std::size_t k = 1; k < sorted.size(); ++k)
      if (sorted[k] == sorted[k - 1]) out.push_back(sorted[k]);
    return out;
  };
  EXPECT_TRUE(repeats(gameplay::easyWords()).empty());
  EXPECT_TRUE(repeats(gameplay::mediumWords()).empty());
  std::vector<std::string> hard = {"CHOINKA"_cp, "PUDEŁKO"_cp};
  // repeats() returns its words in sorted byte order, so the expected pair has to be put in that
  // order too.
  std::ranges::sort(hard);
  EXPECT_EQ(repeats(gameplay::hardWords()), hard);
}

}  // namespace
