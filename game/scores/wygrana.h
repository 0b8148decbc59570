#pragma once
#include <string>

#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace scores {

// The name-entry overlay a level screen shows when its game ends: the level's
// won or lost title, the points and the player's name.
class TfWygrana : public ui::Frame {
 public:
  static constexpr int kMaxNameLength = 20;

  // `level` 1 is the easy level, whose overlay asks only for a first name.
  TfWygrana(ui::Control* parent, std::string name, int level);

  // Members in creation order: later controls lie above earlier ones.
  ui::Image& tlo;
  ui::Image& Gratulacje;
  ui::Label& lPunkty;
  ui::Label& lpunktos;
  ui::Label& lImie;
  ui::Edit& eWpis;
  ui::Image& ok_deactiv;
  ui::Image& ok_activ;
  ui::Image& ok_click;
  ui::Timer& Timer1;
};

}  // namespace scores
