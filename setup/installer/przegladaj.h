#pragma once
// The installer's folder browser: a path field, the folder list and the drive
// box; OK hands the folder list's current folder to the wizard.
#include <functional>
#include <string>

#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/directory_list_box.h"
#include "platform/ui/drive_combo_box.h"

namespace setup {

class TFPrzegladaj : public ui::Form {
 public:
  static constexpr int kWidth = 342;
  static constexpr int kHeight = 365;

  explicit TFPrzegladaj(ui::Application& app);

  // Shows the browser (not modal) at `folder`, a Windows path that exists.
  void open(const std::string& folder);

  void DirectoryListBox1Change();
  void BrowOkClick();
  void BrowCancelClick();

  // Receives the chosen folder, without a trailing backslash.
  std::function<void(const std::string&)> onChosen;

  ui::Label& Label1;
  ui::Label& Label2;
  ui::Edit& EScierzka;
  ui::Label& Label3;
  ui::DirectoryListBox& DirectoryListBox1;
  ui::Label& Label4;
  ui::DriveComboBox& DriveComboBox1;
  ui::Image& BrowOk;
  ui::Image& BrowCancel;
};

}  // namespace setup
