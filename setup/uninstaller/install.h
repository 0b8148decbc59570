#pragma once
// The uninstaller's window, in the installer's design: the welcome text, Dalej
// acting once, the removal with its progress bar, the success text.
#include <filesystem>

#include "platform/sys/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "platform/ui/gauge.h"
#include "setup/common/setup_form.h"
#include "setup/common/sunken_panel.h"
#include "setup/uninstaller/remover.h"

namespace setup {
class TForm2;
}

namespace setup::uninstaller {

// The uninstaller's window, captioned "Tramvel 2.0 - instalator" as the installer's is.
class TForm1 : public SetupForm {
 public:
  // `ownFolder` is where the uninstaller runs from (native): the installation
  // folder when the registry names none.
  TForm1(ui::Application& app, std::filesystem::path ownFolder);
  void connect(TForm2& question) { question_ = &question; }

  void FormCreate();
  void Image6Click();  // Dalej: starts the removal, once
  void Image7Click();  // Zakończ: asks while unfinished, else ends
  void InstalacjaTimer();

  bool RemovalPending = false;
  int NextClicks = 0;

  ui::Image& Image5;  // Wstecz, never shown: the design has it
  ui::Image& Image6;  // Dalej
  ui::Image& Image7;  // Zakończ
  ui::Label& Label1;
  ui::Label& Label2;
  ui::Label& Label3;
  ui::Label& Label12;
  ui::Label& Label13;
  SunkenPanel& Panel1;
  ui::Gauge& CGauge1;
  ui::Timer& Instalacja;

 private:
  void finishRemoval();

  TForm2* question_ = nullptr;
  std::filesystem::path ownFolder_;
  Remover remover_;  // with the list, the hidden multi-line control
};

}  // namespace setup::uninstaller
