/*
 * Two start checks each answer yes silently, or show one message and answer no, and a third
 * function makes the game's windows. The windows depend on each other: later constructors take
 * earlier windows by reference, and the menu receives pointers back once all exist.
 */
#include "game/shell/forms.h"

#include <string>

#include "game/shell/loading.h"
#include "game/scores/usunwynik.h"
#include "game/scores/wyniki.h"
#include "game/shell/autorzy.h"
#include "game/shell/menu.h"
#include "game/shell/wyjscie.h"
#include "platform/sys/files.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/readable_file.h"
#include "platform/ui/application.h"

namespace shell {

bool skinNamesSwitchable(ui::Application& app) {
  // A file of our own, made, renamed and removed, asks exactly what switching needs.
  constexpr const char* kProbe = "DATA\\images\\~trvl-names.tmp";
  constexpr const char* kRenamed = "DATA\\images\\~trvl-names.old";
  // A leftover under the second name, from a run cut short, is cleared first so it cannot disturb
  // the rename.
  sys::removeFile(kRenamed);
  // The chain stops at the first failure, so a probe that was made but not renamed still lies
  // under its first name; the removal below clears it.
  const bool switchable = sys::writeFile(kProbe, "") && sys::renameFile(kProbe, kRenamed) && sys::removeFile(kRenamed);
  sys::removeFile(kProbe);
  if (!switchable) {
    const std::u8string folder = sys::resolve("DATA\\images").u8string();
    app.showException("Nie można zmieniać nazw plików w folderze „" + std::string(folder.begin(), folder.end()) +
                      "”, więc gra nie wczyta swojej skórki. Zezwól na zapis w tym folderze i uruchom grę ponownie.");
  }
  return switchable;
}

bool runsAlone(ui::Application& app, const sys::InstanceLock& lock, const std::filesystem::path& lockFile) {
  if (lock.held()) return true;
  // Tested before the plain held-elsewhere case, which would otherwise report a running game
  // during an uninstall.
  if (lock.heldElsewhere() && lock.useElsewhere() == sys::InstanceLock::Use::removing) {
    app.showException("Gra jest właśnie usuwana przez deinstalator, więc nie można jej teraz uruchomić.");
  } else if (lock.heldElsewhere()) {
    app.showException("Gra jest już uruchomiona");
  } else {
    const std::u8string file = lockFile.u8string();
    app.showException("Nie można sprawdzić, czy gra nie jest już uruchomiona: pliku blokady „" +
                      std::string(file.begin(), file.end()) + "” nie da się zablokować (" +
                      sys::describeFileError(lock.error()) +
                      "). Usuń to, co leży w jego miejscu, albo zezwól na zapis w folderze DATA i uruchom grę ponownie.");
  }
  return false;
}

// fMenu comes first because the other four take it as their host, and fAutorzy precedes fLoading,
// whose constructor keeps a reference to it.
Forms createForms(ui::Application& app) {
  auto& fMenu = app.createForm<TfMenu>();
  auto& fAutorzy = app.createForm<TfAutorzy>(fMenu);
  auto& fLoading = app.createForm<TfLoading>(fMenu, fAutorzy);
  auto& Wyjsciok = app.createForm<TWyjsciok>(fMenu);
  auto& DelWynik = app.createForm<scores::TDelWynik>(fMenu);
  fMenu.fAutorzy = &fAutorzy;
  fMenu.fLoading = &fLoading;
  fMenu.Wyjsciok = &Wyjsciok;
  fMenu.fWyniki1->DelWynik = &DelWynik;
  return {fMenu, fAutorzy, fLoading, Wyjsciok, DelWynik};
}

}  // namespace shell
