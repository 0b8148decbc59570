/*
 * Fills the folder dialog and keeps its controls on one folder: the drive box is linked to the
 * folder list, and a change in the list rewrites the path field. OK takes the folder from the
 * list, not from the field, passes it to onChosen and hides the window; Cancel hides it without a
 * call.
 */
#include "setup/installer/przegladaj.h"

#include "platform/sys/cp1250.h"
#include "setup/common/setup_form.h"

namespace setup {

TFPrzegladaj::TFPrzegladaj(ui::Application& app)
    : ui::Form(app, "FPrzegladaj", ui::FormStyle::Standard),
      Label1(addText(*this, "Label1", "Wybierz folder docelowy"_cp, 16, 14, true, gfx::Color(0x17, 0x2B, 0x4D))),
      Label2(addText(*this, "Label2", "Scierzka:"_cp, 16, 40)),
      EScierzka(addAt<ui::Edit>(*this, "EScierzka", {16, 56, 310, 21})),
      Label3(addText(*this, "Label3", "Foldery:"_cp, 16, 86)),
      DirectoryListBox1(addAt<ui::DirectoryListBox>(*this, "DirectoryListBox1", {16, 102, 310, 166})),
      Label4(addText(*this, "Label4", "Dyski:"_cp, 16, 276)),
      DriveComboBox1(addAt<ui::DriveComboBox>(*this, "DriveComboBox1", {16, 292, 310, 21})),
      BrowOk(addPictureButton(*this, "BrowOk", "BtnOK", 150, 326)),
      BrowCancel(addPictureButton(*this, "BrowCancel", "BtnAnuluj", 242, 326)) {
  setCaption("Wybierz folder"_cp);
  setColor(gfx::colors::white);
  setBounds(0, 0, kWidth, kHeight);
  setConstraints({339, 355, 0, 0});
  DriveComboBox1.setDirList(&DirectoryListBox1);
  DirectoryListBox1.onChange = [this] { DirectoryListBox1Change(); };
  BrowOk.onClick = [this] { BrowOkClick(); };
  BrowCancel.onClick = [this] { BrowCancelClick(); };
  addWindowEdge(*this);
  centerOnScreen();
}

void TFPrzegladaj::open(const std::string& folder) {
  show();
  EScierzka.setText(folder);
  DirectoryListBox1.setDirectory(folder);
  // Must follow setDirectory: the drive is read back from the list, not cut out of `folder`.
  DriveComboBox1.setDrive(DirectoryListBox1.drive());
}

void TFPrzegladaj::DirectoryListBox1Change() { EScierzka.setText(DirectoryListBox1.directory()); }

void TFPrzegladaj::BrowOkClick() {
  // A trailing backslash is dropped, but a drive's root keeps its own: "C:\Gry\" becomes "C:\Gry",
  // while "C:\" has just three characters and stays, since "C:" alone means the drive's current
  // folder.
  std::string folder = DirectoryListBox1.directory();
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  if (onChosen) onChosen(folder);
  hide();
}

void TFPrzegladaj::BrowCancelClick() { hide(); }

}  // namespace setup
