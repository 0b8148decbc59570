/*
 * Builds the shared level screen on kEasy, which it references, never copies.
 */
#pragma once
#include "game/gameplay/level_screen.h"

namespace gameplay {

class TfLatwy : public TfLevel {
 public:
  TfLatwy(ui::Control* parent, toolkit::ScreenHost& host) : TfLevel(parent, host, kEasy) {}
};

}  // namespace gameplay
