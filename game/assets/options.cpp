#include "game/assets/options.h"

#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace assets {

TfOptions::TfOptions(ui::Control* parent, std::string name)
    : ui::Frame(parent, std::move(name)),
      tlo(add<ui::Image>("tlo")),
      Yeach(add<ui::Image>("Yeach")),
      Yeach2(add<ui::Image>("Yeach2")),
      Label9(add<ui::Label>("Label9")),
      Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 526, 416);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  shell::installGameCursor(application().screen());
}

}  // namespace assets
