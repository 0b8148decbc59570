#pragma once
// The word draw of one level screen. A game's first word and every following
// word are picked at random; a 12-slot history of word numbers keeps a word
// from coming back within one game.
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>

namespace gameplay {

class WordDraw {
 public:
  using Clock = std::function<std::int64_t()>;  // current calendar time in whole seconds
  static constexpr int kSlots = 12;

  // Word numbers live in one byte of the history, so the list holds 1 to 255
  // entries; std::invalid_argument otherwise. The list must outlive the draw.
  WordDraw(std::span<const std::string> list, Clock clock);

  // Starts a game: empties the history, draws any word and stores it in slot 0.
  void drawFirst();
  // Draws a word whose number is in no history slot and stores it in `slot`.
  // A slot outside 0..kSlots-1 throws std::out_of_range and changes nothing;
  // std::logic_error if every word of the list is already in the history.
  void drawNext(int slot);

  int wordNo() const { return wordNo_; }  // 1..wordCount(), 0 before the first draw
  int wordCount() const { return static_cast<int>(list_.size()); }
  const std::string& currentWord() const { return currentWord_; }
  const std::array<std::uint8_t, kSlots>& history() const { return history_; }

 private:
  void reseed();
  int randomWordNo();
  bool inHistory(int wordNo) const;
  void take(int wordNo, int slot);

  std::span<const std::string> list_;
  Clock clock_;
  std::mt19937 rng_;
  std::array<std::uint8_t, kSlots> history_{};  // 0 = empty slot
  int wordNo_ = 0;
  std::string currentWord_;
};

}  // namespace gameplay
