/*
 * Gives small dialogs a common borderless frame: a centred window, a drawn title bar with edge
 * lines, dragging, and an optional watch over the game cursor. A derived window is constructed at
 * its design size, calls addChrome while that size still holds, and may then call keepOneSize,
 * after which docking refits the chrome.
 */
#include "game/toolkit/dialog_form.h"

#include <exception>

#include "game/toolkit/controls.h"
#include "game/toolkit/resources.h"
#include "platform/ui/application.h"

namespace toolkit {

DialogForm::DialogForm(ui::Application& app, std::string name, std::string caption, int width, int height)
    : ui::Form(app, std::move(name)) {
  setCaption(std::move(caption));
  setTransparentColor(gfx::colors::fuchsia);
  setBounds(0, 0, width, height);
  centerOnScreen();
}

void DialogForm::Timer2Timer() { installGameCursor(application().screen()); }

void DialogForm::addChrome(std::string_view titlePicture, std::string title, CursorKeeper keeper) {
  const int w = width(), h = height();
  pasek_tytulu = &titleBar(*this, "pasek_tytulu", titlePicture, w);
  // For a 344 x 142 window with a 24-pixel bar, the side lines start at 24 and are 117 long,
  // leaving row 141 to the bottom line.
  const int top = pasek_tytulu->height(), sides = h - top - 1;
  Shape1 = &borderLine(*this, "Shape1", {0, top, 1, sides}, ui::Align::Left);
  Shape2 = &borderLine(*this, "Shape2", {0, h - 1, w, 1}, ui::Align::Bottom);
  Shape3 = &borderLine(*this, "Shape3", {w - 1, top, 1, sides}, ui::Align::Right);
  NazwaProgramu = &titleCaption(*this, std::move(title));
  // The caption lies over the bar and receives the clicks made on it, so both need the drag
  // handler.
  for (ui::Control* part : {static_cast<ui::Control*>(pasek_tytulu), static_cast<ui::Control*>(NazwaProgramu)})
    part->onMouseDown = [this](ui::MouseButton b, int, int) {
      if (b == ui::MouseButton::Left) pasek_tytuluMouseDown();
    };
  if (keeper == CursorKeeper::EveryMillisecond) {
    ui::Timer& timer = addTimer("Timer2", 1, true);
    Timer2 = &timer;
    timer.onTimer = [this, &timer] {
      Timer2Timer();
      // Going dormant comes after the cursor is installed, so a wake-up raised by that
      // installation would not keep the timer running.
      timer.setDormant(true);
    };
    cursorWatch_ = application().screen().watchCursor([&timer] { timer.setDormant(false); });
  }
}

void DialogForm::keepOneSize(int width, int height) {
  // Equal minimum and maximum rule out resizing; centring is repeated because the constructor
  // centred the design size.
  setConstraints({width, height, width, height});
  centerOnScreen();
}

void DialogForm::loadPicturesNotingFailure(const std::function<void()>& formCreate,
                                           std::vector<std::string>& failures) {
  try {
    formCreate();
  } catch (const std::exception& e) {
    failures.push_back(e.what());
  }
}

}  // namespace toolkit
