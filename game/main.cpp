// Tramvel 2.0: the program entry.
#include <cstdio>
#include <exception>

#include "game/shell/forms.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/ui/application.h"

int main() {
  try {
    ui::Application app(backend::createSdlBackend());
    app.setTitle("Tramvel 2.0");
    app.setHelpFile("DATA\\Pomoc\\index.html");
    try {
      shell::createForms(app);
      // The main window's first tick hands over to the loading window, which shows it when the skin is in.
      app.run();
    } catch (const std::exception& e) {
      app.showException(e.what());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tramvel 2.0: %s\n", e.what());
  }
  return 0;
}
