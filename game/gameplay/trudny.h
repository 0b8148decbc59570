/*
 * Fixes the shared level screen to kHard; everything else is inherited from TfLevel.
 */
#pragma once
#include "game/gameplay/level_screen.h"

namespace gameplay {

class TfTrudny : public TfLevel {
 public:
  TfTrudny(ui::Control* parent, toolkit::ScreenHost& host) : TfLevel(parent, host, kHard) {}
};

}  // namespace gameplay
