#pragma once
#include "platform/ui/control.h"

namespace ui {

// A windowed container with a background colour.
class Panel : public Control {
 public:
  Panel(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  bool windowed() const override { return true; }

 protected:
  void paint(gfx::Canvas& canvas) override { canvas.fillRect(clientRect(), color()); }
};

// A screen embedded in a form: a container drawn in its parent's colour unless given its own.
class Frame : public Panel {
 public:
  Frame(Control* parent, std::string name) : Panel(parent, std::move(name)) {}
};

}  // namespace ui
