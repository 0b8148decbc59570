// TrvlSettings: the program entry. It works on "Config.cfg" in its working
// folder, which its launcher sets to the game's DATA folder.
#include <cstdio>
#include <exception>

#include "platform/backend/native_backend.h"
#include "platform/sys/size_limit_signal.h"
#include "platform/ui/application.h"
#include "settings/form1.h"
#include "skin/builtin.h"

int main(int argc, char** argv) {
  sys::failWritesPastFileSizeLimit();
  try {
    ui::Application app(backend::createNativeBackend(
        {backend::scaleOption(argc, argv), {settings::TForm1::kWidth, settings::TForm1::kDesignHeight}}));
    app.setTitle(settings::TForm1::kApplicationTitle);
    app.setIcon(skin::builtin("WindowIcon"));
    try {
      app.createForm<settings::TForm1>().show();
      app.run();
    } catch (const std::exception& e) {
      app.showException(e.what());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Tramvel 2 - Settings: %s\n", e.what());
  }
  return 0;
}
