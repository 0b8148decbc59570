#pragma once
#include <array>
#include <span>
#include <string>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace gameplay {

// Everything in which the easy, medium and hard screens differ.
struct LevelTraits {
  int level;                      // 1 easy, 2 medium, 3 hard
  const char* frameName;          // the instance in the main window
  std::span<const std::string> (*words)();
  int firstBox;                   // number in the first box's name: Lit1 or Lit0
  int boxPanelLeft;
  int boxPanelWidth;
  std::array<int, 7> boxLefts;    // in the box panel; the word's length entries count
  gfx::Point gallows;
  const char* background;         // skin picture of the screen
  std::array<const char*, 3> options;  // idle, hovered, pressed pictures of the options button
  const char* wonTitle;           // working names; stored with ".dje"
  const char* lostTitle;
  const char* questionName;       // the embedded leave-game question
  gfx::Color captionColor;        // "Punkty", "Poziom"
  gfx::Color numberColor;         // points and round
  gfx::Color bonusColor;          // "BONUS +5"
  int wordLength;
  const char* plaque;             // built-in picture of the points board
};

extern const LevelTraits kEasy;
extern const LevelTraits kMedium;
extern const LevelTraits kHard;

}  // namespace gameplay
