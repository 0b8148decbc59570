#pragma once
#include <string>
#include <string_view>

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace shell {

// The frame every small window of the game starts from: borderless, centred,
// fuchsia as the transparent key, a fixed client size.
class DialogForm : public ui::Form {
 public:
  DialogForm(ui::Application& app, std::string name, std::string caption, int width, int height);

  // Handlers of the parts addChrome makes.
  void pasek_tytuluMouseDown() { beginCaptionDrag(); }
  void Timer2Timer();

 protected:
  // What a skinned window draws instead of the system's frame: a title bar
  // that drags the window, lines along the other three edges, and a timer that
  // puts the game cursor back whenever something else took it.
  struct Chrome {
    ui::Image& titleBar;      // "pasek_tytulu", docked at the top
    ui::Shape& leftLine;      // "Shape1"
    ui::Shape& bottomLine;    // "Shape2"
    ui::Shape& rightLine;     // "Shape3"
    ui::Label& title;         // "NazwaProgramu", over the title bar
    ui::Timer& cursorKeeper;  // "Timer2", every millisecond
  };

  // Makes the chrome, in the order above, fitted to the window's present size:
  // call it while the window still has its design size, at the point of the
  // creation order where these controls belong (later children are drawn over
  // earlier ones). `titlePicture` names a built-in picture.
  Chrome addChrome(std::string_view titlePicture, std::string title);

 private:
  // Wakes the cursor keeper when another cursor comes into force; while the
  // game's cursor holds, the keeper sleeps.
  ui::Screen::Watch cursorWatch_;
};

}  // namespace shell
