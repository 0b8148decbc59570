#pragma once
#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace shell {

// The level selection: easy, medium, hard and back to the menu.
class TfPoziom : public toolkit::SkinnedScreen<ui::Frame> {
 public:
  TfPoziom(ui::Control* parent, toolkit::ScreenHost& host);

  void Timer1Timer() override;
  void LoadPictures(toolkit::PictureLoader& loader) override;

  // In creation order.
  ui::Label* LoadIMG = nullptr;
  ui::Image* tyt = nullptr;
  toolkit::SkinnedButton* pLatwy = nullptr;
  toolkit::SkinnedButton* pSredni = nullptr;
  toolkit::SkinnedButton* pTrudny = nullptr;
  toolkit::SkinnedButton* powrot = nullptr;
};

}  // namespace shell
