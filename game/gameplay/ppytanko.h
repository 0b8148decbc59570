#pragma once
#include <string>

#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace gameplay {

// The leave-game question a level screen shows over itself: "tak", "nie", "anuluj".
class TfPpytanko : public toolkit::SkinnedScreen<ui::Frame> {
 public:
  // A level screen's size in the main window at its normal size (564 x 443
  // less the title bar and the border lines).
  static constexpr int kNormalWidth = 562;
  static constexpr int kNormalHeight = 418;

  TfPpytanko(ui::Control* parent, toolkit::ScreenHost& host, std::string name);

  void Timer1Timer() override;
  void LoadPictures(toolkit::PictureLoader& loader) override;

  // In creation order.
  ui::Image* tytul = nullptr;
  toolkit::SkinnedButton* tak = nullptr;
  toolkit::SkinnedButton* nie = nullptr;
  toolkit::SkinnedButton* anuluj = nullptr;

  // Set by the release of an answer until the answer has been carried out; the
  // timer keeps running, and this keeps it from acting on the answer twice.
  bool Answered = false;
};

}  // namespace gameplay
