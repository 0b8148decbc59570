/*
 * Holds the state of one game without touching any control: the screen passes letters to guess()
 * and redraws according to the Outcome. startGame() draws the first word, and nextWord() is meant
 * to follow a Solved.
 */
#include "game/gameplay/round_engine.h"

namespace gameplay {

RoundEngine::RoundEngine(std::span<const std::string> words, WordDraw::Clock clock)
    : draw_(words, std::move(clock)) {}

void RoundEngine::showEnds() {
  const std::string& w = draw_.currentWord();
  shown_.assign(w.size(), '_');
  if (!w.empty()) shown_.front() = w.front(), shown_.back() = w.back();
}

void RoundEngine::startGame() {
  points_ = 0;
  round_ = 1;
  misses_ = 0;
  ended_ = false;
  bonus_ = false;
  draw_.drawFirst();
  showEnds();
}

RoundEngine::Outcome RoundEngine::guess(unsigned char letter) {
  if (ended_) return Outcome::Ignored;
  const std::string& w = draw_.currentWord();
  const bool alreadySolved = shown_.find('_') == std::string::npos;
  bool hit = false;
  // The given end letters are skipped, so a letter found only there counts as a miss. Writing p +
  // 1 < size also keeps an empty word from wrapping around.
  for (std::size_t p = 1; p + 1 < w.size(); ++p) {
    if (static_cast<unsigned char>(w[p]) != letter) continue;
    hit = true;
    if (shown_[p] == '_') ++points_;
    shown_[p] = w[p];
  }
  if (hit) {
    // A solved word stays solved: guessing its letters again earns nothing.
    if (alreadySolved || shown_.find('_') != std::string::npos) return Outcome::Revealed;
    bonus_ = misses_ == 0;
    if (bonus_) points_ += kBonus;
    return Outcome::Solved;
  }
  // The ninth miss returns Missed with misses_ at 9, the last gallows stage; the tenth falls
  // through to Lost.
  if (misses_ < kMaxMisses) {
    ++misses_;
    return Outcome::Missed;
  }
  misses_ = 0;
  ended_ = true;
  return Outcome::Lost;
}

RoundEngine::Next RoundEngine::nextWord() {
  // Tested before round_ grows: solving round 10 gives Won and leaves round_ at 11.
  const bool won = round_ == kRounds;
  draw_.drawNext(round_ + 1);
  ++round_;
  showEnds();
  misses_ = 0;
  bonus_ = false;
  if (won) ended_ = true;
  return won ? Next::Won : Next::Word;
}

}  // namespace gameplay
