#pragma once
// The copying page's frame round the progress bar: a white panel sunk into the
// window by a two-pixel edge.
#include "platform/ui/classic_look.h"
#include "platform/ui/panel.h"

namespace setup {

class SunkenPanel : public ui::Panel {
 public:
  SunkenPanel(ui::Control* parent, std::string name) : ui::Panel(parent, std::move(name)) {
    setColor(gfx::colors::white);
  }

 protected:
  void paint(gfx::Canvas& canvas) override {
    ui::Panel::paint(canvas);
    ui::classic::sunkenEdge(canvas, clientRect());
  }
};

}  // namespace setup
