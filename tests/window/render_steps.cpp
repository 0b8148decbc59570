/*
 * Turns step strings into backend events aimed at one form's window, running the application after
 * each so that a step is handled before the next is read. An unknown step ends the play with the
 * earlier ones already applied. Saving comes after playing and reads the pixels of that same
 * window.
 */
#include "render_steps.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/gfx/picture.h"

namespace window_tests {
namespace {

const std::map<std::string, int> kKeys = {
    {"Tab", ui::key::Tab},     {"Return", ui::key::Enter}, {"Escape", ui::key::Escape}, {"space", ui::key::Space},
    {"Up", ui::key::Up},       {"Down", ui::key::Down},    {"Left", ui::key::Left},     {"Right", ui::key::Right},
    {"Home", ui::key::Home},   {"End", ui::key::End},      {"Delete", ui::key::Delete}, {"BackSpace", ui::key::Backspace},
    {"F4", ui::key::F4},
};

}  // namespace

bool playSteps(ui::Application& app, backend::HeadlessBackend& b, ui::Form& form, std::span<char* const> steps) {
  auto post = [&](backend::EventType type, int key, std::string text = {}, int x = 0, int y = 0) {
    backend::Event e;
    e.type = type, e.window = form.windowId(), e.key = key, e.text = std::move(text), e.x = x, e.y = y;
    b.post(e);
  };
  app.runFor(0);
  for (const std::string step : steps) {
    // Only the prefix is cut off, so type:a:b types a:b.
    if (step.rfind("type:", 0) == 0) {
      post(backend::EventType::Text, 0, step.substr(5));
    } else if (step.rfind("key:", 0) == 0 && kKeys.count(step.substr(4))) {
      // The count test above keeps at() from throwing; a key name missing from the map falls
      // through to the unknown step branch.
      const int k = kKeys.at(step.substr(4));
      post(backend::EventType::KeyDown, k);
      // The desktop types a space for the space bar, as the real backend reports it.
      if (k == ui::key::Space) post(backend::EventType::Text, 0, " ");
      post(backend::EventType::KeyUp, k);
    } else if (int x = 0, y = 0; std::sscanf(step.c_str(), "click:%d,%d", &x, &y) == 2) {
      // click:250,85 posts a move, a press and a release, in that order, all at x 250, y 85.
      for (auto type : {backend::EventType::MouseMove, backend::EventType::MouseDown, backend::EventType::MouseUp})
        post(type, 0, {}, x, y);
    } else {
      std::fprintf(stderr, "unknown step %s\n", step.c_str());
      return false;
    }
    app.runFor(0);
  }
  return true;
}

void saveWindow(ui::Application& app, backend::HeadlessBackend& b, ui::Form& form, const char* bmpPath) {
  // Paint before reading the pixels, so the picture includes the last step.
  app.paintAll();
  gfx::saveBmp(b.window(form.windowId()).pixels, bmpPath);
}

}  // namespace window_tests
