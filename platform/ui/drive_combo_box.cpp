/*
 * Keeps three things in step: the letter in drive_, the text shown in the box and the drive of the
 * attached directory list. A choice from the list and a typed letter both end in setDrive, which
 * looks the letter up in drives_, filled by refresh. An item's row equals its index in drives_, so
 * the two must be rebuilt together.
 */
#include "platform/ui/drive_combo_box.h"

#include <algorithm>
#include <cctype>

#include "platform/sys/folders.h"
#include "platform/ui/directory_list_box.h"

namespace ui {
namespace {
std::string label(char d) { return std::string(1, static_cast<char>(std::tolower(d))) + ":"; }
}  // namespace

DriveComboBox::DriveComboBox(Control* parent, std::string name) : ComboBox(parent, std::move(name)) {
  setReadOnly(true);
  refresh();
}

void DriveComboBox::refresh() {
  drives_ = sys::mappedDrives();
  std::vector<std::string> lines;
  for (char d : drives_) lines.push_back(label(d));
  setItems(std::move(lines));
  setText(label(drive_));
}

void DriveComboBox::setDrive(char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // An unmapped letter changes nothing, not even the text.
  if (std::find(drives_.begin(), drives_.end(), letter) == drives_.end()) return;
  const bool differs = letter != drive_;
  drive_ = letter;
  setText(label(letter));
  if (!differs) return;
  // drive_ already holds the letter, so a nested setDrive with the same one stops at the check
  // above.
  if (dirList_ && dirList_->drive() != letter) dirList_->setDrive(letter);
}

void DriveComboBox::setDirList(DirectoryListBox* list) {
  dirList_ = list;
  if (list) setDrive(list->drive());
}

void DriveComboBox::chosen(int index) {
  setDrive(drives_[index]);
  ComboBox::chosen(index);
}

void DriveComboBox::keyPress(char& key) {
  ComboBox::keyPress(key);
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const auto it = std::find(drives_.begin(), drives_.end(), letter);
  if (it == drives_.end()) return;
  setItemIndex(static_cast<int>(it - drives_.begin()));
  setDrive(letter);
  selectAll();
  key = 0;
}

}  // namespace ui
