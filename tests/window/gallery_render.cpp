// Renders the ui gallery on the headless backend after the same steps a window
// test plays on the real one, and writes what its window shows as a BMP:
//   ui_gallery_render out.bmp key:Tab type:Zażółć key:Up key:space ...
// Key names are xdotool's; typed text is UTF-8.
#include <cstdio>
#include <map>
#include <string>

#include "platform/backend/headless/headless_backend.h"
#include "platform/gallery/gallery_form.h"
#include "platform/gfx/picture.h"
#include "platform/ui/application.h"

namespace {

const std::map<std::string, int> kKeys = {
    {"Tab", ui::key::Tab},     {"Return", ui::key::Enter}, {"Escape", ui::key::Escape}, {"space", ui::key::Space},
    {"Up", ui::key::Up},       {"Down", ui::key::Down},    {"Left", ui::key::Left},     {"Right", ui::key::Right},
    {"Home", ui::key::Home},   {"End", ui::key::End},      {"Delete", ui::key::Delete}, {"BackSpace", ui::key::Backspace},
    {"F4", ui::key::F4},
};

}  // namespace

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
  app.runFor(0);
  auto post = [&](backend::EventType type, int key, std::string text = {}) {
    backend::Event e;
    e.type = type, e.window = form.windowId(), e.key = key, e.text = std::move(text);
    b.post(e);
  };
  for (int i = 2; i < argc; ++i) {
    const std::string step = argv[i];
    if (step.rfind("type:", 0) == 0) {
      post(backend::EventType::Text, 0, step.substr(5));
    } else if (step.rfind("key:", 0) == 0 && kKeys.count(step.substr(4))) {
      const int k = kKeys.at(step.substr(4));
      post(backend::EventType::KeyDown, k);
      // The desktop types a space for the space bar, as the real backend reports it.
      if (k == ui::key::Space) post(backend::EventType::Text, 0, " ");
      post(backend::EventType::KeyUp, k);
    } else {
      std::fprintf(stderr, "unknown step %s\n", step.c_str());
      return 2;
    }
    app.runFor(0);
  }
  app.paintAll();
  gfx::saveBmp(b.window(form.windowId()).pixels, argv[1]);
  return 0;
}
