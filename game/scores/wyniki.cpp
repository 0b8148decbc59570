#include "game/scores/wyniki.h"

#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace scores {

TfWyniki::TfWyniki(ui::Control* parent, std::string name)
    : ui::Frame(parent, std::move(name)), tlo(add<ui::Image>("tlo")), Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 526, 416);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  shell::installGameCursor(application().screen());
}

}  // namespace scores
