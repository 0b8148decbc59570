#include "game/shell/poziom.h"

#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace shell {

TfPoziom::TfPoziom(ui::Control* parent, std::string name)
    : ui::Frame(parent, std::move(name)),
      LoadIMG(add<ui::Label>("LoadIMG")),
      tlo(add<ui::Image>("tlo")),
      Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 525, 296);
  setColor(gfx::colors::white);
  gfx::Font f;
  f.name = "Arial", f.height = -32;
  LoadIMG.setFont(f);
  LoadIMG.setColor(gfx::colors::white);
  LoadIMG.setCaption("Wczytywanie...");
  LoadIMG.setBounds(96, 104, LoadIMG.width(), LoadIMG.height());
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  installGameCursor(application().screen());
}

}  // namespace shell
