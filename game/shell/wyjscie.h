#pragma once
#include "game/toolkit/dialog_form.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace shell {

// The exit question "Czy napewno chcesz wyjść?": yes ends the program, no goes
// back to the menu. Unlike the other screens it loads its own pictures, once,
// when it is created.
class TWyjsciok : public toolkit::SkinnedScreen<toolkit::DialogForm> {
 public:
  static constexpr int kWidth = 352;
  static constexpr int kHeight = 169;

  // A picture that cannot be read is reported in a message box; the window is still made.
  TWyjsciok(ui::Application& app, toolkit::ScreenHost& host);

  // Loads the pictures from DATA\images, each file under its working name only
  // while it is read. Throws gfx::PictureError for the first picture that
  // cannot be read; every file is back under its stored name either way.
  void FormCreate();
  void Timer1Timer() override;

  // In creation order, before the chrome.
  ui::Label* Label1 = nullptr;
  // Yes plays no click sound; the background never cancels a pending answer.
  toolkit::SkinnedButton* tak = nullptr;
  toolkit::SkinnedButton* Nie = nullptr;
};

}  // namespace shell
