/*
 * Builds a form of sample controls with Polish captions and wires some of them together. The
 * constructor creates the controls in its initialiser list, then places them at fixed positions
 * and gives them their starting values. After that the handlers carry the data: the spin edit
 * drives the gauge, the first button shows the edit's text in a message box, and the second closes
 * the form.
 */
#include "platform/gallery/gallery_form.h"

#include "platform/sys/cp1250.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/message_box.h"

namespace gallery {
namespace {

ui::Label& label(ui::Control& parent, const char* name, int x, int y, std::string caption) {
  auto& l = parent.add<ui::Label>(name);
  l.setTransparent(true);
  l.setBounds(x, y, 0, 0);
  l.setCaption(std::move(caption));
  return l;
}

}  // namespace

// Members are initialised in the order the class declares them, so the group box must stay
// declared before the controls added to it.
GalleryForm::GalleryForm(ui::Application& app)
    : ui::Form(app, "Gallery", ui::FormStyle::Standard),
      group(add<ui::GroupBox>("GroupBox1")),
      nameLabel(label(group, "Label1", 12, 22, ("Imię:"_cp).str())),
      name(group.add<ui::Edit>("Edit1")),
      musicLabel(label(group, "Label2", 12, 50, "Muzyka:")),
      music(group.add<ui::ComboBox>("ComboBox1")),
      trackLabel(label(group, "Label3", 12, 78, ("Utwór:"_cp).str())),
      track(group.add<ui::SpinEdit>("SpinEdit1")),
      effects(group.add<ui::CheckBox>("CheckBox1")),
      gauge(add<ui::Gauge>("Gauge1")),
      memo(add<ui::Memo>("Memo1")),
      foldersLabel(label(*this, "Label4", 284, 10, "Foldery:")),
      drives(add<ui::DriveComboBox>("DriveComboBox1")),
      folders(add<ui::DirectoryListBox>("DirectoryListBox1")),
      ok(add<ui::Button>("Button1")),
      cancel(add<ui::Button>("Button2")) {
  setColor(ui::classic::face);
  setFont(ui::classic::dialogFont());
  setCaption("Galeria kontrolek");
  setBounds(0, 0, 476, 300);

  group.setBounds(8, 6, 264, 136);
  group.setCaption(" Ustawienia ");
  name.setBounds(70, 18, 182, 21);
  name.setMaxLength(40);
  music.setBounds(70, 46, 182, 21);
  music.setItems({"Brak Muzyki", "Losowo", "Odtwarzane osobno"});
  music.setText("Odtwarzane osobno");
  track.setBounds(70, 74, 182, 22);
  track.setMinValue(1);
  track.setMaxValue(130);
  track.setValue(12);
  effects.setBounds(12, 106, 200, 17);
  effects.setCaption(("Efekty dźwiękowe"_cp).str());

  gauge.setBounds(8, 152, 264, 20);
  gauge.setForeColor(gfx::Color(0, 0, 255));
  gauge.setBackColor(gfx::colors::black);
  // Same upper limit as the spin edit, so its number serves as the progress unscaled: 12 shows as
  // 12 of 130.
  gauge.setMaxValue(130);
  gauge.setProgress(track.value());
  // The starting 12 was set before this handler existed, hence the separate first call to
  // setProgress.
  track.onChange = [this] { gauge.setProgress(track.value()); };

  memo.setBounds(8, 182, 264, 68);
  memo.setLines({"Pierwsza linia", ("Druga linia: zażółć gęślą jaźń"_cp).str(), "Trzecia linia"});

  drives.setBounds(284, 26, 184, 21);
  folders.setBounds(284, 54, 184, 196);
  folders.setDirectory("C:\\");
  drives.setDirList(&folders);

  ok.setBounds(300, 264, 75, 25);
  ok.setCaption("OK");
  ok.setDefault(true);
  // The name is read at the click, so later edits show up.
  ok.onClick = [this] {
    ui::MessageBox::show(this->app(), ("Zapisano: "_cp).str() + name.text(), "Galeria kontrolek",
                         ui::MessageButtons::Ok, ui::MessageIcon::Information);
  };
  cancel.setBounds(384, 264, 75, 25);
  cancel.setCaption("Anuluj");
  cancel.setCancel(true);
  cancel.onClick = [this] { close(); };
  centerOnScreen();
}

}  // namespace gallery
