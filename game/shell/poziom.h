#pragma once
#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace shell {

// The level selection: easy, medium, hard and back to the menu.
class TfPoziom : public SkinnedScreen<ui::Frame> {
 public:
  TfPoziom(ui::Control* parent, ScreenHost& host);

  void Timer1Timer() override;
  void LoadPictures(PictureLoader& loader) override;

  // In creation order.
  ui::Label* LoadIMG = nullptr;
  ui::Image* tyt = nullptr;
  SkinnedButton* pLatwy = nullptr;
  SkinnedButton* pSredni = nullptr;
  SkinnedButton* pTrudny = nullptr;
  SkinnedButton* powrot = nullptr;
};

}  // namespace shell
