// ui_gallery: one of each standard control on a standard form.
#include <cstdio>
#include <exception>

#include "platform/backend/native_backend.h"
#include "platform/gallery/gallery_form.h"
#include "platform/ui/application.h"

// Builds the application on a native backend, then creates and shows the form before run() takes
// over. A std::exception thrown on the way is printed to stderr and gives exit code 1.
int main(int argc, char** argv) {
  try {
    ui::Application app(backend::createNativeBackend({backend::scaleOption(argc, argv), {}}));
    app.setTitle("ui_gallery");
    auto& form = app.createForm<gallery::GalleryForm>();
    form.show();
    app.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ui_gallery: %s\n", e.what());
    return 1;
  }
  return 0;
}
