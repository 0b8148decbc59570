#include "game/shell/forms.h"

#include "game/assets/loading.h"
#include "game/scores/usunwynik.h"
#include "game/scores/wyniki.h"
#include "game/shell/autorzy.h"
#include "game/shell/menu.h"
#include "game/shell/wyjscie.h"
#include "platform/ui/application.h"

namespace shell {

Forms createForms(ui::Application& app) {
  auto& fMenu = app.createForm<TfMenu>();
  auto& fAutorzy = app.createForm<TfAutorzy>(fMenu);
  auto& fLoading = app.createForm<assets::TfLoading>(fMenu, fAutorzy);
  auto& Wyjsciok = app.createForm<TWyjsciok>(fMenu);
  auto& DelWynik = app.createForm<scores::TDelWynik>(fMenu);
  fMenu.fAutorzy = &fAutorzy;
  fMenu.fLoading = &fLoading;
  fMenu.Wyjsciok = &Wyjsciok;
  fMenu.fWyniki1->DelWynik = &DelWynik;
  return {fMenu, fAutorzy, fLoading, Wyjsciok, DelWynik};
}

}  // namespace shell
