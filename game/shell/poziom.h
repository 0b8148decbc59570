#pragma once
#include "game/shell/skinned_button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace shell {

class TfMenu;

// The level selection: easy, medium, hard and back to the menu.
class TfPoziom : public ui::Frame {
 public:
  TfPoziom(ui::Control* parent, TfMenu& menu);

  void Timer1Timer();
  void tloMouseMove() { buttons_.backgroundMove(); }

  ui::Label& LoadIMG;
  ui::Image& tlo;
  ui::Image& tyt;
  ui::Image& pLatwy;
  ui::Image& pLatwy_activ;
  ui::Image& pLatwy_click;
  ui::Image& pSredni;
  ui::Image& pSredni_activ;
  ui::Image& pSredni_click;
  ui::Image& pTrudny;
  ui::Image& pTrudny_activ;
  ui::Image& pTrudny_click;
  ui::Image& powrot;
  ui::Image& powrot_activ;
  ui::Image& powrot_click;
  ui::Timer& Timer1;

 private:
  TfMenu& menu_;
  ButtonGroup buttons_;
  SkinnedButton* easy_;
  SkinnedButton* medium_;
  SkinnedButton* hard_;
  SkinnedButton* back_;
};

}  // namespace shell
