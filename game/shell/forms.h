#pragma once
// The program entry's windows: what step 4 of the start makes.
#include <filesystem>

namespace ui {
class Application;
}
namespace scores {
class TDelWynik;
}
namespace sys {
class InstanceLock;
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

Forms createForms(ui::Application& app);

// Whether the skin pictures' names can be switched in DATA\images (a
// read-only installation cannot): when not, one message says so and names
// the folder, and nothing is renamed. Checked before the windows are made.
bool skinNamesSwitchable(ui::Application& app);

// Whether this copy took the installation's lock `lock` (the file
// `lockFile`): when not, one message says why it does not run — another copy
// runs, the uninstaller is removing the game, or the lock cannot be taken, so
// that another copy may be running unseen.
bool runsAlone(ui::Application& app, const sys::InstanceLock& lock, const std::filesystem::path& lockFile);

}  // namespace shell
