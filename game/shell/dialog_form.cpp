#include "game/shell/dialog_form.h"

namespace shell {

DialogForm::DialogForm(ui::Application& app, std::string name, std::string caption, int width, int height)
    : ui::Form(app, std::move(name)) {
  setCaption(std::move(caption));
  setTransparentColor(gfx::colors::fuchsia);
  setBounds(0, 0, width, height);
  centerOnScreen();
}

}  // namespace shell
