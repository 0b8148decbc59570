#include "game/gameplay/ppytanko.h"

#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace gameplay {

TfPpytanko::TfPpytanko(ui::Control* parent, std::string name)
    : ui::Frame(parent, std::move(name)),
      tlo(add<ui::Image>("tlo")),
      tytul(add<ui::Image>("tytul")),
      Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 455, 355);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  tytul.setBounds(57, 112, 340, 60);
  tytul.setAutoSize(true);
  tytul.setTransparent(true);
  shell::installGameCursor(application().screen());
}

}  // namespace gameplay
