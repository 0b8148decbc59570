#pragma once
// The built-in word lists of the three levels. Word number k of a level is
// entry k - 1 of its list, so the order of the entries is part of the game.
#include <cstddef>
#include <span>
#include <string>

namespace gameplay {

inline constexpr std::size_t kWordsPerList = 150;

// Each list holds kWordsPerList upper-case words in CP1250, compared byte by
// byte with typed letters; an entry may occur twice and then counts as two words.
std::span<const std::string> easyWords();    // 5 letters
std::span<const std::string> mediumWords();  // 6 letters
std::span<const std::string> hardWords();    // 7 letters

}  // namespace gameplay
