#pragma once
#include <string>

#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "game/shell/skinned_button.h"

namespace shell {
class TfMenu;
}

namespace scores {

// The name-entry overlay a level screen shows when its game ends: the level's
// won or lost title, the points and the player's name.
class TfWygrana : public ui::Frame {
 public:
  static constexpr int kMaxNameLength = 20;

  // `level` 1 is the easy level, whose overlay asks only for a first name.
  TfWygrana(ui::Control* parent, shell::TfMenu& menu, int level);

  // Enters the result when a name was typed and goes back to the menu.
  void Confirm();
  void Timer1Timer();
  void eWpisKeyUp(int& key);
  void tloMouseMove() { buttons_.backgroundMove(); }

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

 private:
  // The level screen this overlay ends, by the main window's current level; null for none.
  ui::Control* levelScreen();
  shell::TfMenu& menu_;
  shell::ButtonGroup buttons_;
  shell::SkinnedButton* ok_ = nullptr;
};

}  // namespace scores
