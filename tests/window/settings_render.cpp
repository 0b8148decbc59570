// Renders the settings tool on the headless backend, opened in the working
// folder as the real one is, after the same steps a window test plays on it,
// and writes what its window shows as a BMP:
//   settings_render out.bmp key:Down key:Tab type:12 ...
#include <cstdio>
#include <memory>
#include <span>

#include "render_steps.h"
#include "settings/form1.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: settings_render out.bmp [key:Name|type:text]...\n");
    return 2;
  }
  auto owned = std::make_unique<backend::HeadlessBackend>();
  backend::HeadlessBackend& b = *owned;
  ui::Application app(std::move(owned));
  app.setTitle(settings::TForm1::kApplicationTitle);
  auto& form = app.createForm<settings::TForm1>();
  form.show();
  if (!window_tests::playSteps(app, b, form, std::span(argv + 2, argv + argc))) return 2;
  window_tests::saveWindow(app, b, form, argv[1]);
  return 0;
}
