/*
 * Sets up a small window and draws its frame from child controls. The constructor fixes the size,
 * and addChrome then reads that size to place the bar, lines, title and timer.
 */
#include "game/shell/dialog_form.h"

#include "game/shell/controls.h"
#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace shell {

DialogForm::DialogForm(ui::Application& app, std::string name, std::string caption, int width, int height)
    : ui::Form(app, std::move(name)) {
  setCaption(std::move(caption));
  setTransparentColor(gfx::colors::fuchsia);
  setBounds(0, 0, width, height);
  centerOnScreen();
}

void DialogForm::Timer2Timer() { installGameCursor(application().screen()); }

DialogForm::Chrome DialogForm::addChrome(std::string_view titlePicture, std::string title) {
  const int w = width(), h = height();
  auto& bar = titleBar(*this, "pasek_tytulu", titlePicture, w);
  // The side lines fill the height between the bar and the one-pixel bottom line: a window 465
  // high with a 24-pixel bar gives 440.
  const int top = bar.height(), sides = h - top - 1;
  Chrome c{
      bar,
      borderLine(*this, "Shape1", {0, top, 1, sides}, ui::Align::Left),
      borderLine(*this, "Shape2", {0, h - 1, w, 1}, ui::Align::Bottom),
      borderLine(*this, "Shape3", {w - 1, top, 1, sides}, ui::Align::Right),
      titleCaption(*this, std::move(title)),
      addTimer("Timer2", 1, true),
  };
  for (ui::Control* part : {static_cast<ui::Control*>(&c.titleBar), static_cast<ui::Control*>(&c.title)})
    part->onMouseDown = [this](ui::MouseButton b, int, int) {
      if (b == ui::MouseButton::Left) pasek_tytuluMouseDown();
    };
  ui::Timer& keeper = c.cursorKeeper;
  // The timer goes dormant after the cursor is set, so it ends asleep even if setting the cursor
  // wakes it through the watch below.
  keeper.onTimer = [this, &keeper] {
    Timer2Timer();
    keeper.setDormant(true);
  };
  cursorWatch_ = application().screen().watchCursor([&keeper] { keeper.setDormant(false); });
  return c;
}

}  // namespace shell
