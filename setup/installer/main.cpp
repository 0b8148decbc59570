// TrvlSetup: installs Tramvel 2.0 from its package in C:\Trvl2.
#include <cstdio>
#include <exception>

#include "platform/backend/native_backend.h"
#include "platform/sys/size_limit_signal.h"
#include "platform/ui/application.h"
#include "setup/common/pytanie.h"
#include "setup/installer/install.h"
#include "setup/installer/przegladaj.h"
#include "skin/builtin.h"

// The inner try reports errors in a window, which needs a living Application; the outer one
// catches a failure to create it and can only write to stderr. The exit code is 0 either way.
int main(int argc, char** argv) {
  sys::failWritesPastFileSizeLimit();
  try {
    ui::Application app(backend::createNativeBackend(
        {backend::scaleOption(argc, argv), {setup::SetupForm::kClientWidth, setup::SetupForm::kClientHeight}}));
    app.setTitle("Tramvel 2 - Instalator");
    app.setIcon(skin::builtin("WindowIcon"));
    try {
      auto& wizard = app.createForm<setup::TForm1>(sys::Folder());
      // The wizard is created first and connected before run(), since its buttons use both windows
      // through pointers that start null.
      wizard.connect(app.createForm<setup::TForm2>(), app.createForm<setup::TFPrzegladaj>());
      wizard.show();
      app.run();
    } catch (const std::exception& e) {
      app.showException(e.what());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "TrvlSetup: %s\n", e.what());
  }
  return 0;
}
