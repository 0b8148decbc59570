#pragma once
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace gameplay {

// The leave-game question a level screen shows over itself: "tak", "nie", "anuluj".
class TfPpytanko : public ui::Frame {
 public:
  TfPpytanko(ui::Control* parent, std::string name);

  ui::Image& tlo;
  ui::Image& tytul;
  ui::Timer& Timer1;
};

}  // namespace gameplay
