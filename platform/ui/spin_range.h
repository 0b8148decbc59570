#pragma once
// The number rules of a spin edit: its bounds, what typed text means, and
// which characters may be typed at all.
#include <string>

namespace ui {

struct SpinRange {
  int min = 0;
  int max = 100;

  // Equal bounds mean no bounds at all, as the desktop's spin edit has it.
  bool bounded() const { return min != max; }
  int clamp(int value) const;
  // The value typed text stands for, brought inside the bounds; text that is no
  // whole number keeps `previous`, so a slip of the keyboard loses nothing.
  int parse(const std::string& text, int previous) const;
  // Digits always; a minus sign only at the start and only when negative numbers are allowed.
  bool accepts(char c, int position) const;
};

}  // namespace ui
