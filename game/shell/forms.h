#pragma once
// The program entry's windows: what step 4 of the start makes.

namespace ui {
class Application;
}
namespace assets {
class TfLoading;
}
namespace scores {
class TDelWynik;
}

namespace shell {

class TfAutorzy;
class TfMenu;
class TWyjsciok;

// The game's five windows, created once at start in this order and living until the end.
struct Forms {
  TfMenu& fMenu;
  TfAutorzy& fAutorzy;
  assets::TfLoading& fLoading;
  TWyjsciok& Wyjsciok;
  scores::TDelWynik& DelWynik;
};

Forms createForms(ui::Application& app);

}  // namespace shell
