/*
 * Builds the quit question and ties each picture button's mouse release to its handler.
 */
#include "setup/common/pytanie.h"

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"
#include "setup/common/setup_form.h"

namespace setup {

TForm2::TForm2(ui::Application& app)
    : ui::Form(app, "Form2", ui::FormStyle::Standard),
      Label1(addText(*this, "Label1", "Jesteś pewny, że chcesz zakończyć instalację?"_cp, 0, 40)),
      Image1(addPictureButton(*this, "Image1", "BtnTak", 40, 96)),
      Image2(addPictureButton(*this, "Image2", "BtnNie", 154, 96)) {
  setCaption("Jesteś pewny?"_cp);
  setColor(gfx::colors::white);
  setBounds(0, 0, kWidth, kHeight);
  // Centred here because the label was created at x = 0, before its width was known.
  Label1.setLeft((kWidth - Label1.width()) / 2);
  Image1.onMouseUp = [this](ui::MouseButton, int, int) { Image1MouseUp(); };
  Image2.onMouseUp = [this](ui::MouseButton, int, int) { Image2MouseUp(); };
  // Reads the form's width and height, so it has to follow setBounds().
  addWindowEdge(*this);
  centerOnScreen();
}

void TForm2::Image1MouseUp() { app().terminate(); }

void TForm2::Image2MouseUp() { hide(); }

}  // namespace setup
