#pragma once
#include "platform/ui/combo_box.h"

namespace ui {

class DirectoryListBox;

// The drive letters of the system's drive mapping in a drop-down list. Choosing
// a drive (from the list, with Up and Down, or by typing its letter) calls
// onChange and turns the attached folder list to that drive's root.
class DriveComboBox : public ComboBox {
 public:
  DriveComboBox(Control* parent, std::string name);

  char drive() const { return drive_; }
  void setDrive(char letter);
  // The folder list this box drives; it also takes the list's drive now.
  void setDirList(DirectoryListBox* list);
  // Reads the drive mapping again.
  void refresh();

 protected:
  void chosen(int index) override;
  void keyPress(char& key) override;

 private:
  std::vector<char> drives_;
  char drive_ = 'C';
  DirectoryListBox* dirList_ = nullptr;
};

}  // namespace ui
