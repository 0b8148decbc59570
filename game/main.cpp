// Tramvel 2.0: the program entry.
#include <cstdio>
#include <exception>

#include "game/assets/loading.h"
#include "game/scores/usunwynik.h"
#include "game/shell/autorzy.h"
#include "game/shell/menu.h"
#include "game/shell/wyjscie.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/ui/application.h"

int main() {
  try {
    ui::Application app(backend::createSdlBackend());
    app.setTitle("Tramvel 2.0");
    app.setHelpFile("DATA\\Pomoc\\index.html");
    try {
      auto& fMenu = app.createForm<shell::TfMenu>();
      app.createForm<shell::TfAutorzy>();
      app.createForm<assets::TfLoading>();
      app.createForm<shell::TWyjsciok>();
      app.createForm<scores::TDelWynik>();
      fMenu.show();
      app.run();
    } catch (const std::exception& e) {
      app.showException(e.what());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tramvel 2.0: %s\n", e.what());
  }
  return 0;
}
