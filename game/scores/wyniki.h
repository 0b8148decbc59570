#pragma once
#include <array>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "game/shell/skinned_button.h"

#include <string_view>

namespace shell {
class TfMenu;
}

namespace scores {

// The high-score screen: one level's six best results, arrows between the
// levels, the back button and the "Skasuj wyniki" text. The level shown is
// whichever of the title pictures pLatwy, pSredni, pTrudny is visible.
class TfWyniki : public ui::Frame {
 public:
  static constexpr int kRows = 6;

  TfWyniki(ui::Control* parent, shell::TfMenu& menu);

  // Fills the twelve row labels from one level's table, each text as stored.
  void LoadTable(std::string_view keyPath);
  void tloMouseMove();
  void Timer1Timer();

  // Members in creation order: later controls lie above earlier ones.
  ui::Image& tlo;
  ui::Image& pLatwy;
  ui::Image& pSredni;
  ui::Image& pTrudny;
  ui::Image& sLeft;
  ui::Image& sRight;
  ui::Image& sLeft_activ;
  ui::Image& sLeft_click;
  ui::Image& sRight_activ;
  ui::Image& sRight_click;
  ui::Image& Miejsce;
  ui::Image& Ksywa;
  ui::Image& Punkty;
  // Index k is place k + 1: the controls "Label1"…"Label6" (the "1." … "6."),
  // "lKsywa_1"…"lKsywa_6" and "lPunkt_1"…"lPunkt_6". Places 1–3 are created
  // here, places 4–6 after Del_Scr.
  std::array<ui::Label*, kRows> lMiejsce{};
  std::array<ui::Label*, kRows> lKsywa{};
  std::array<ui::Label*, kRows> lPunkt{};
  ui::Image& powrot;
  ui::Image& powrot_activ;
  ui::Image& powrot_click;
  ui::Label& Del_Scr;
  ui::Timer& Timer1;

  // Which arrows are offered; the screen starts at the easy level.
  bool LeftArrowOn = false;
  bool RightArrowOn = true;

 private:
  shell::TfMenu& menu_;
  shell::ButtonGroup back_;
  shell::ButtonGroup arrows_;
};

}  // namespace scores
