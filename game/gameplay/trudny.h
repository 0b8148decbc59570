#pragma once
#include "game/gameplay/level_screen.h"

namespace gameplay {

class TfTrudny : public TfLevel {
 public:
  TfTrudny(ui::Control* parent, shell::TfMenu& menu) : TfLevel(parent, menu, kHard) {}
};

}  // namespace gameplay
