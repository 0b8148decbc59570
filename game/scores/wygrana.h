#pragma once
#include <string>

#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace scores {

// The name-entry overlay a level screen shows when its game ends: the level's
// won or lost title, the points and the player's name.
class TfWygrana : public toolkit::SkinnedScreen<ui::Frame> {
 public:
  static constexpr int kMaxNameLength = 20;

  // `level` 1 is the easy level, whose overlay asks only for a first name.
  TfWygrana(ui::Control* parent, toolkit::ScreenHost& host, int level);

  // Enters the result when a name was typed and goes back to the menu.
  void Confirm();
  void Timer1Timer() override;
  void eWpisKeyUp(int& key);
  void LoadPictures(toolkit::PictureLoader& loader) override;

  // In creation order.
  ui::Image* Biurko = nullptr;  // the desk under the name and points
  ui::Image* Gratulacje = nullptr;
  ui::Label* lPunkty = nullptr;
  ui::Label* lpunktos = nullptr;
  ui::Label* lImie = nullptr;
  ui::Edit* eWpis = nullptr;
  toolkit::SkinnedButton* ok = nullptr;

 protected:
  void resized(ui::Size oldSize) override;

 private:
  void placeDesk();
};

}  // namespace scores
