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
      auto& fAutorzy = app.createForm<shell::TfAutorzy>(fMenu);
      fMenu.fAutorzy = &fAutorzy;
      fMenu.fLoading = &app.createForm<assets::TfLoading>(fMenu, fAutorzy);
      fMenu.Wyjsciok = &app.createForm<shell::TWyjsciok>(fMenu);
      app.createForm<scores::TDelWynik>();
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
