#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace toolkit {

// The frame every small window of the game starts from: borderless, centred,
// fuchsia as the transparent key, a fixed client size.
class DialogForm : public ui::Form {
 public:
  DialogForm(ui::Application& app, std::string name, std::string caption, int width, int height);

  // Handlers of the parts addChrome makes.
  void pasek_tytuluMouseDown() { beginCaptionDrag(); }
  void Timer2Timer();

  // What a skinned window draws instead of the system's frame, made by addChrome.
  ui::Image* pasek_tytulu = nullptr;  // the title bar, docked at the top; drags the window
  ui::Shape* Shape1 = nullptr;        // the line on the left
  ui::Shape* Shape2 = nullptr;        // the line at the bottom
  ui::Shape* Shape3 = nullptr;        // the line on the right
  ui::Label* NazwaProgramu = nullptr; // the window's name over the title bar; drags it too
  ui::Timer* Timer2 = nullptr;        // puts the game cursor back every millisecond; null without

 protected:
  enum class CursorKeeper { None, EveryMillisecond };

  // Makes the chrome in the order of the members above, fitted to the window's
  // present size: call it while the window still has its design size, at the
  // point of the creation order where these controls belong (later children
  // are drawn over earlier ones). `titlePicture` names a built-in picture.
  void addChrome(std::string_view titlePicture, std::string title, CursorKeeper keeper);
  // The window keeps this one size, whatever its design size, centred on the screen.
  void keepOneSize(int width, int height);
  // Runs the creation step that loads the window's own pictures: a picture
  // that cannot be read is noted in `failures` for the loading window to
  // report, and the program's start goes on with the window made.
  static void loadPicturesNotingFailure(const std::function<void()>& formCreate, std::vector<std::string>& failures);

 private:
  // Wakes the cursor keeper when another cursor comes into force; while the
  // game's cursor holds, the keeper sleeps.
  ui::Screen::Watch cursorWatch_;
};

}  // namespace toolkit
