#pragma once
#include <array>

#include "game/shell/dialog_form.h"
#include "game/shell/skinned_button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace shell {

class TfMenu;

// The credits, grouped by role. OK, Escape or Enter closes them; the menu shows
// the window modally. Its skin pictures (tlo, tytul, the OK button) are loaded
// by the loading screen.
class TfAutorzy : public DialogForm {
  TfMenu& menu_;
  ButtonGroup buttons_;

 public:
  static constexpr int kCreditLines = 15;
  static constexpr int kMinWidth = 290;
  static constexpr int kMinHeight = 433;

  TfAutorzy(ui::Application& app, TfMenu& menu);

  void Timer1Timer();
  void tloMouseMove() { buttons_.backgroundMove(); }
  void FormKeyUp(int& key);
  void FormCanResize(int& newWidth, int& newHeight, bool& resize);

  ui::Image& tlo;
  ui::Image& tytul;
  SkinnedButton ok;
  // Label1 ... Label15, top to bottom: a role heading, then its names.
  std::array<ui::Label*, kCreditLines> Labels;

 private:
  Chrome chrome_;  // made here, over the controls before it

 public:
  ui::Image& pasek_tytulu;
  ui::Shape& Shape1;
  ui::Shape& Shape3;
  ui::Shape& Shape2;
  ui::Label& NazwaProgramu;
  ui::Timer& Timer1;
  ui::Timer& Timer2;

 private:
  SkinnedButton& okButton();
  std::array<ui::Label*, kCreditLines> creditLines();
};

}  // namespace shell
