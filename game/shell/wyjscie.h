#pragma once
#include "game/shell/dialog_form.h"
#include "game/shell/skinned_button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace shell {

class TfMenu;

// The exit question "Czy napewno chcesz wyjść?": yes ends the program, no goes
// back to the menu. Unlike the other screens it loads its own pictures, once,
// when it is created.
class TWyjsciok : public DialogForm {
  TfMenu& menu_;
  ButtonGroup buttons_;

 public:
  static constexpr int kWidth = 352;
  static constexpr int kHeight = 169;

  // A picture that cannot be read is reported in a message box; the window is still made.
  TWyjsciok(ui::Application& app, TfMenu& menu);

  // Loads the pictures from DATA\images, each file under its working name only
  // while it is read. Throws gfx::PictureError for the first picture that
  // cannot be read; every file is back under its stored name either way.
  void FormCreate();
  void Timer1Timer();
  void tloMouseMove() { buttons_.backgroundMove(); }

  ui::Image& tlo;
  ui::Label& Label1;
  ui::Image& tak_deactiv;
  ui::Image& Nie_deactiv;
  ui::Image& tak_click;
  ui::Image& tak_activ;
  ui::Image& Nie_click;
  ui::Image& Nie_activ;
  // Yes plays no click sound; the background never cancels a pending answer.
  SkinnedButton& tak;
  SkinnedButton& Nie;

 private:
  Chrome chrome_;  // made here, over the controls before it

 public:
  ui::Image& pasek_tytulu;
  ui::Shape& Shape1;
  ui::Shape& Shape2;
  ui::Shape& Shape3;
  ui::Label& NazwaProgramu;
  ui::Timer& Timer1;
  ui::Timer& Timer2;
};

}  // namespace shell
