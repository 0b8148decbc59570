#pragma once
// The headless twins of the window tests: a form on the headless backend is
// played the same steps a window test plays with xdotool, and what its window
// shows is written as a BMP to compare with the screenshot.
//   key:Tab key:Up type:Zażółć click:250,85 ...
// Key names are xdotool's; typed text is UTF-8; clicks are in the form's coordinates.
#include <cstdio>
#include <memory>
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

// The whole twin program: `program out.bmp steps...` renders a shown Form
// (made from the application alone) after the steps.
template <class Form>
int renderTwin(int argc, char** argv, const char* applicationTitle) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.bmp [key:Name|type:text]...\n", argv[0]);
    return 2;
  }
  auto owned = std::make_unique<backend::HeadlessBackend>();
  backend::HeadlessBackend& b = *owned;
  ui::Application app(std::move(owned));
  app.setTitle(applicationTitle);
  auto& form = app.template createForm<Form>();
  form.show();
  if (!playSteps(app, b, form, std::span(argv + 2, argv + argc))) return 2;
  saveWindow(app, b, form, argv[1]);
  return 0;
}

}  // namespace window_tests
