#pragma once
#include "game/gameplay/level_screen.h"

namespace gameplay {

class TfLatwy : public TfLevel {
 public:
  TfLatwy(ui::Control* parent, shell::TfMenu& menu) : TfLevel(parent, menu, kEasy) {}
};

}  // namespace gameplay
