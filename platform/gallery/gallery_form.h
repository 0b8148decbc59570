#pragma once
// A standard-style form with one of each standard control, to look at them and
// to drive them in window tests.
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/directory_list_box.h"
#include "platform/ui/drive_combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/gauge.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/spin_edit.h"

namespace gallery {

class GalleryForm : public ui::Form {
 public:
  explicit GalleryForm(ui::Application& app);

  ui::GroupBox& group;
  ui::Label& nameLabel;
  ui::Edit& name;
  ui::Label& musicLabel;
  ui::ComboBox& music;
  ui::Label& trackLabel;
  ui::SpinEdit& track;
  ui::CheckBox& effects;
  ui::Gauge& gauge;
  ui::Memo& memo;
  ui::Label& foldersLabel;
  ui::DriveComboBox& drives;
  ui::DirectoryListBox& folders;
  ui::Button& ok;
  ui::Button& cancel;
};

}  // namespace gallery
