#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "game/gameplay/word_draw.h"

// The calendar second whose reseed makes the first draw of a game yield `word`.
inline std::int64_t secondsForFirstWord(std::span<const std::string> list, const std::string& word) {
  for (std::int64_t s = 1'700'000'000; s < 1'700'100'000; ++s) {
    gameplay::WordDraw d(list, [s] { return s; });
    d.drawFirst();
    if (d.currentWord() == word) return s;
  }
  throw std::runtime_error("no second draws " + word);
}
