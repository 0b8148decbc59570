#pragma once
#include "game/assets/loading.h"
#include "game/scores/usunwynik.h"
#include "game/shell/autorzy.h"
#include "game/shell/menu.h"
#include "game/shell/wyjscie.h"

namespace shell {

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
