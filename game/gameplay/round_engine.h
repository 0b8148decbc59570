#pragma once
#include <span>
#include <string>

#include "game/gameplay/word_draw.h"

namespace gameplay {

// The rules of one level's game: up to ten words; the first and last letters
// are given; each revealed inner position earns a point and a word solved
// without a miss five more; the tenth miss on one word loses the game.
class RoundEngine {
 public:
  static constexpr int kRounds = 10;
  static constexpr unsigned kMaxMisses = 9;  // the tenth miss ends the game
  static constexpr int kBonus = 5;

  enum class Outcome {
    Ignored,  // the game has ended: letters no longer count
    Revealed, // the letter is in the word (or was already shown there)
    Solved,   // ... and it completed the word; bonusEarned() tells about the bonus
    Missed,   // not among the inner letters: the gallows grows
    Lost,     // the tenth miss on this word
  };
  enum class Next { Word, Won };

  RoundEngine(std::span<const std::string> words, WordDraw::Clock clock);

  void startGame();
  Outcome guess(unsigned char upperLetter);
  // The step after a solved word: draws the next word; after the tenth word the
  // game is won and an eleventh word is drawn all the same.
  Next nextWord();
  // Once the game has ended no letter counts any more.
  void end() { ended_ = true; }

  int points() const { return points_; }
  int round() const { return round_; }
  unsigned misses() const { return misses_; }
  bool ended() const { return ended_; }
  bool bonusEarned() const { return bonus_; }
  int length() const { return static_cast<int>(draw_.currentWord().size()); }
  const std::string& word() const { return draw_.currentWord(); }
  // What the boxes show: the letters revealed so far, '_' for the others.
  const std::string& shown() const { return shown_; }
  const WordDraw& draw() const { return draw_; }

 private:
  void showEnds();
  WordDraw draw_;
  std::string shown_;
  int points_ = 0;
  int round_ = 1;
  unsigned misses_ = 0;
  bool ended_ = false;
  bool bonus_ = false;
};

}  // namespace gameplay
