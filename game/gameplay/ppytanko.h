#pragma once
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "game/shell/skinned_button.h"
#include "platform/ui/timer.h"

namespace shell {
class TfMenu;
}

namespace gameplay {

// The leave-game question a level screen shows over itself: "tak", "nie", "anuluj".
class TfPpytanko : public ui::Frame {
 public:
  TfPpytanko(ui::Control* parent, shell::TfMenu& menu, std::string name);

  void Timer1Timer();
  void tloMouseMove() { buttons_.backgroundMove(); }

  // Members in creation order: later controls lie above earlier ones.
  ui::Image& tlo;
  ui::Image& tytul;
  ui::Image& tak_deactiv;
  ui::Image& tak_activ;
  ui::Image& tak_click;
  ui::Image& nie_deactiv;
  ui::Image& nie_activ;
  ui::Image& nie_click;
  ui::Image& anuluj_deactiv;
  ui::Image& anuluj_activ;
  ui::Image& anuluj_click;
  ui::Timer& Timer1;

  // Set by the release of an answer until the answer has been carried out; the
  // timer keeps running, and this keeps it from acting on the answer twice.
  bool Answered = false;

 private:
  shell::TfMenu& menu_;
  shell::ButtonGroup buttons_;
};

}  // namespace gameplay
