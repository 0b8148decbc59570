// Uninstall: removes an installed Tramvel 2.0.
#include <cstdio>
#include <exception>

#include "platform/backend/native_backend.h"
#include "platform/sys/shell.h"
#include "platform/sys/size_limit_signal.h"
#include "platform/ui/application.h"
#include "setup/common/pytanie.h"
#include "setup/uninstaller/install.h"
#include "skin/builtin.h"

// Errors after the Application exists are shown in a window, earlier ones go to stderr, and both
// end with exit code 0.
int main(int argc, char** argv) {
  sys::failWritesPastFileSizeLimit();
  try {
    ui::Application app(backend::createNativeBackend(
        {backend::scaleOption(argc, argv), {setup::SetupForm::kClientWidth, setup::SetupForm::kClientHeight}}));
    // No title of its own: message boxes carry the program's file name.
    app.setTitle("Uninstall");
    app.setIcon(skin::builtin("WindowIcon"));
    try {
      // The program's own folder is a fallback: Remover::start uses it only when the registry has
      // no entry, and then only if it holds the file list.
      auto& window = app.createForm<setup::uninstaller::TForm1>(sys::executableFolder());
      // Must precede run(), because question_ is null until then.
      window.connect(app.createForm<setup::TForm2>());
      window.show();
      app.run();
    } catch (const std::exception& e) {
      app.showException(e.what());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Uninstall: %s\n", e.what());
  }
  return 0;
}
