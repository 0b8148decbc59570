#pragma once
// The installer's wizard window: welcome, folder, ready and copying pages and
// the finish page, with the picture buttons Wstecz, Dalej and Zakończ.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/edit.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"
#include "platform/ui/check_box.h"
#include "platform/ui/gauge.h"
#include "platform/ui/group_box.h"
#include "setup/common/setup_form.h"
#include "setup/common/sunken_panel.h"
#include "setup/installer/copier.h"
#include "setup/installer/copy_lists.h"

namespace setup {

class TForm2;
class TFPrzegladaj;

// The installer's wizard window, captioned "Tramvel 2.0 - instalator".
class TForm1 : public SetupForm {
 public:
  // `work` is the folder relative source lines start from.
  TForm1(ui::Application& app, sys::Folder work);
  // The other two windows of the installer, created after the main window.
  void connect(TForm2& question, TFPrzegladaj& browser);

  void FormCreate();
  void Image5Click();  // Wstecz: the page before
  void Image6Click();  // Dalej: the next page; on the ready page it starts the copying
  void Image7Click();  // Zakończ: asks while unfinished; on the finish page the shortcut, the start, the end
  void Image8Click();  // Przeglądaj: the folder browser at the field's folder
  void InstalacjaTimer();

  int PageNo = 0;
  bool Finished = false;

  ui::Image& Image5;  // Wstecz
  ui::Image& Image6;  // Dalej
  ui::Image& Image7;  // Zakończ
  ui::Label& Label1;
  ui::Label& Label2;
  ui::Label& Label3;
  ui::Label& Label4;
  ui::Label& Label5;
  ui::Label& Label6;
  ui::Label& Label7;
  ui::Label& Label8;
  ui::Label& Label9;
  ui::GroupBox& GroupBox1;
  ui::Edit& Edit1;
  ui::Image& Image8;  // Przeglądaj, in the folder box
  ui::Label& Label10;
  ui::Label& Label12;
  ui::Label& Label13;
  SunkenPanel& Panel1;
  ui::Gauge& CGauge1;
  ui::Label& Label11;
  ui::Label& Label14;
  ui::CheckBox& CheckBox1;
  ui::CheckBox& CheckBox2;
  ui::Timer& Instalacja;

 private:
  void showWelcome(bool on);
  void showFolderPage(bool on);
  // The end of the copying: the uninstall entry, the finish page, the package's removal.
  void completeInstallation();
  // Makes the applications-menu entry and the settings tool's launcher, and
  // tells the player about any that could not be made.
  void reportLaunchers(const std::filesystem::path& folder);

  TForm2* question_ = nullptr;
  TFPrzegladaj* browser_ = nullptr;
  sys::Folder work_;
  CopyLists lists_;  // the hidden multi-line controls of the lists
  std::optional<Copier> copier_;
};

}  // namespace setup
