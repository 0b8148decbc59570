#include "game/gameplay/word_draw.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace gameplay {

WordDraw::WordDraw(std::span<const std::string> list, Clock clock)
    : list_(list), clock_(std::move(clock)) {
  if (list_.empty() || list_.size() > std::numeric_limits<std::uint8_t>::max())
    throw std::invalid_argument("word list must hold 1 to 255 words");
  if (!clock_) throw std::invalid_argument("word draw needs a clock");
}

void WordDraw::drawFirst() {
  reseed();
  history_.fill(0);
  take(randomWordNo(), 0);
}

void WordDraw::drawNext(int slot) {
  if (slot < 0 || slot >= kSlots) throw std::out_of_range("history slot out of range");
  // With fewer words than slots the loop below could never end.
  bool anyFree = false;
  for (int n = 1; n <= wordCount() && !anyFree; ++n) anyFree = !inHistory(n);
  if (!anyFree) throw std::logic_error("every word of the list is already in the history");

  reseed();
  int n = randomWordNo();
  while (inHistory(n)) n = randomWordNo();
  take(n, slot);
}

// Reseeding from the clock before every draw makes a draw depend only on the
// second it happens in and on the history.
void WordDraw::reseed() {
  auto seconds = static_cast<std::uint64_t>(clock_());
  rng_.seed(static_cast<std::mt19937::result_type>(seconds ^ (seconds >> 32)));
}

// The generator's value modulo the word count, with the top partial range
// rejected so that every word has the same chance.
int WordDraw::randomWordNo() {
  const auto n = static_cast<std::uint32_t>(wordCount());
  const std::uint32_t limit = std::mt19937::max() - std::mt19937::max() % n;
  std::uint32_t value = static_cast<std::uint32_t>(rng_());
  while (value >= limit) value = static_cast<std::uint32_t>(rng_());
  return 1 + static_cast<int>(value % n);
}

bool WordDraw::inHistory(int wordNo) const {
  return std::ranges::find(history_, static_cast<std::uint8_t>(wordNo)) != history_.end();
}

void WordDraw::take(int wordNo, int slot) {
  history_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(wordNo);
  wordNo_ = wordNo;
  currentWord_ = list_[static_cast<std::size_t>(wordNo - 1)];
}

}  // namespace gameplay
