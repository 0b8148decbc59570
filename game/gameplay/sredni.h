/*
 * Fixes the shared level screen to kMedium; everything else is inherited from TfLevel.
 */
#pragma once
#include "game/gameplay/level_screen.h"

namespace gameplay {

class TfSredni : public TfLevel {
 public:
  TfSredni(ui::Control* parent, toolkit::ScreenHost& host) : TfLevel(parent, host, kMedium) {}
};

}  // namespace gameplay
