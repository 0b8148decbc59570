// Renders the ui gallery on the headless backend after the same steps a window
// test plays on the real one, and writes what its window shows as a BMP:
//   ui_gallery_render out.bmp key:Tab type:Zażółć key:Up key:space ...
#include <cstdio>
#include <memory>
#include <span>

#include "platform/gallery/gallery_form.h"
#include "render_steps.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ui_gallery_render out.bmp [key:Name|type:text]...\n");
    return 2;
  }
  auto owned = std::make_unique<backend::HeadlessBackend>();
  backend::HeadlessBackend& b = *owned;
  ui::Application app(std::move(owned));
  app.setTitle("ui_gallery");
  auto& form = app.createForm<gallery::GalleryForm>();
  form.show();
  if (!window_tests::playSteps(app, b, form, std::span(argv + 2, argv + argc))) return 2;
  window_tests::saveWindow(app, b, form, argv[1]);
  return 0;
}
