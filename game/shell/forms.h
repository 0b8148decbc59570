#pragma once
// The program entry's windows: what step 4 of the start makes.

namespace ui {
class Application;
}
namespace scores {
class TDelWynik;
}

namespace shell {

class TfAutorzy;
class TfLoading;
class TfMenu;
class TWyjsciok;

// The game's five windows, created once at start in this order and living until the end.
struct Forms {
  TfMenu& fMenu;
  TfAutorzy& fAutorzy;
  TfLoading& fLoading;
  TWyjsciok& Wyjsciok;
  scores::TDelWynik& DelWynik;
};

// Also names the application's help page, DATA\Pomoc\index.html, which F1 opens.
Forms createForms(ui::Application& app);

// Whether the skin pictures' names can be switched in DATA\images (a
// read-only installation cannot): when not, one message says so and names
// the folder, and nothing is renamed. Checked before the windows are made.
bool skinNamesSwitchable(ui::Application& app);

}  // namespace shell
