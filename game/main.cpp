// Tramvel 2.0: the program entry. The status is 0 when the game ends as the
// player (or the session, by SIGTERM or SIGINT) asks, and 1 when it cannot run.
#include <cstdio>
#include <exception>
#include <memory>

#include "game/shell/forms.h"
#include "game/shell/menu.h"
#include "platform/backend/native_backend.h"
#include "platform/sys/instance_lock.h"
#include "platform/sys/path.h"
#include "platform/sys/size_limit_signal.h"
#include "platform/ui/application.h"
#include "skin/builtin.h"

int main(int argc, char** argv) {
  sys::failWritesPastFileSizeLimit();
  // The display first: without one nothing else is touched, no picture is
  // renamed and no registry written.
  std::unique_ptr<backend::Backend> display;
  try {
    display = backend::createNativeBackend(
        {backend::scaleOption(argc, argv), {shell::TfMenu::kMinWidth, shell::TfMenu::kMinHeight}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tramvel 2.0: %s\n", e.what());
    return 1;
  }
  try {
    ui::Application app(std::move(display));
    app.setTitle("Tramvel 2.0");
    app.setIcon(skin::builtin("WindowIcon"));
    app.setHelpFile("DATA\\Pomoc\\index.html");
    const auto lockFile = sys::resolve("DATA\\Trvl2.lock");
    const sys::InstanceLock running(lockFile);
    if (!shell::runsAlone(app, running, lockFile)) return 1;
    if (!shell::skinNamesSwitchable(app)) return 1;
    try {
      shell::createForms(app);
      // The main window's first tick hands over to the loading window, which shows it when the skin is in.
      app.run();
    } catch (const std::exception& e) {
      app.showException(e.what());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tramvel 2.0: %s\n", e.what());
    return 1;
  }
  return 0;
}
