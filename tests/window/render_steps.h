#pragma once
// The headless twins of the window tests: a form on the headless backend is
// played the same steps a window test plays with xdotool, and what its window
// shows is written as a BMP to compare with the screenshot.
//   key:Tab key:Up type:Zażółć ...   (key names are xdotool's; text is UTF-8)
#include <span>

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace window_tests {

// Plays the steps on `form`, letting the program handle each. False, with a
// note on standard error, for a step it does not know.
bool playSteps(ui::Application& app, backend::HeadlessBackend& b, ui::Form& form, std::span<char* const> steps);

// Writes what the form's window shows.
void saveWindow(ui::Application& app, backend::HeadlessBackend& b, ui::Form& form, const char* bmpPath);

}  // namespace window_tests
