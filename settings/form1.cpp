#include "settings/form1.h"

#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/message_box.h"

namespace settings {
namespace {

constexpr gfx::Color kRed{255, 0, 0};

template <class T>
T& make(ui::Control& parent, const char* name, ui::Rect r) {
  T& c = parent.add<T>(name);
  c.setBounds(r);
  return c;
}

ui::Label& label(ui::Control& parent, const char* name, ui::Rect r, std::string caption) {
  auto& l = parent.add<ui::Label>(name);
  l.setAutoSize(false);
  l.setCaption(std::move(caption));
  l.setBounds(r);
  return l;
}

}  // namespace

TForm1::TForm1(ui::Application& app, SettingsFile file)
    : ui::Form(app, "Form1", ui::FormStyle::Standard), file_(std::move(file)) {
  setCaption("Tramvel 2.0 - Settings");
  setColor(ui::classic::face);
  setFont(ui::classic::dialogFont());

  Label3 = &label(*this, "Label3", {19, 16, 121, 13}, "Muzyka");
  Label3->setAlignment(ui::TextAlign::Center);
  BoxMuzyka = &make<ui::ComboBox>(*this, "BoxMuzyka", {19, 32, 121, 21});
  BoxMuzyka->setItems({kNoMusic, kRandom, kSingleTrack});
  BoxMuzyka->setText(kSingleTrack);
  Label2 = &label(*this, "Label2", {155, 16, 81, 13}, "Efekty");
  Label2->setAlignment(ui::TextAlign::Center);
  BoxEfekty = &make<ui::ComboBox>(*this, "BoxEfekty", {155, 32, 81, 21});
  BoxEfekty->setItems({kEffectsOn, kEffectsOff});
  BoxEfekty->setText(kEffectsOff);
  OsEdit = &make<ui::SpinEdit>(*this, "OsEdit", {19, 64, 217, 22});
  OsEdit->setMinValue(kFirstTrack);
  OsEdit->setMaxValue(kLastTrack);
  OsEdit->setValue(kFirstTrack);
  OsEdit->setEnabled(false);
  // As wide as its text, which the dialog font's stand-in draws a little wider than 226.
  Label1 = &add<ui::Label>("Label1");
  Label1->setCaption("UWAGA!: Po zastosowaniu zmian zrestartuj grę!"_cp);
  gfx::Font note = font();
  note.color = kRed;
  Label1->setFont(note);
  Label1->setBounds(16, 96, Label1->width(), Label1->height());
  Button1 = &make<ui::Button>(*this, "Button1", {24, 120, 75, 25});
  Button1->setCaption("Zapisz");
  Button1->setDefault(true);
  Button2 = &make<ui::Button>(*this, "Button2", {152, 120, 75, 25});
  Button2->setCaption("Anuluj");
  Button2->setCancel(true);

  setConstraints({kWidth, kMinHeight, kWidth, kMaxHeight});
  setBounds(0, 0, kWidth, kDesignHeight);
  centerOnScreen();

  BoxMuzyka->onChange = [this] { BoxMuzykaChange(); };
  // "Odtwarzane osobno" fills its box to the last pixel in the dialog font's
  // stand-in, so the caret after it scrolls the text: a box the focus left
  // shows its text from the start again.
  for (ui::ComboBox* box : {BoxMuzyka, BoxEfekty}) box->onExit = [box] { box->setSelection(0, 0); };
  Button1->onClick = [this] { Button1Click(); };
  Button2->onClick = [this] { Button2Click(); };
  FormCreate();
}

void TForm1::FormCreate() {
  const ReadResult read = file_.read(choices());
  showChoices(read.choices);
  // The framework's report of a failed conversion; the window opens all the same.
  if (read.error) application().showException(sys::cp1250::toUtf8(*read.error));
}

void TForm1::BoxMuzykaChange() { OsEdit->setEnabled(trackFieldEnabled(BoxMuzyka->text())); }

void TForm1::Button1Click() {
  // Enter saves with the focus still in the track field: its text is brought
  // into bounds here as leaving the field would.
  OsEdit->setValue(OsEdit->value());
  const SaveResult saved = file_.save(choices());
  message(saveMessage(saved), saved.status != SaveStatus::Saved);
}

void TForm1::Button2Click() { application().terminate(); }

Choices TForm1::choices() const {
  return {BoxMuzyka->text(), BoxEfekty->text(), OsEdit->value(), OsEdit->enabled()};
}

void TForm1::showChoices(const Choices& c) {
  BoxMuzyka->setText(c.music);
  BoxEfekty->setText(c.effects);
  OsEdit->setValue(c.track);
  // Set last: the music box's change handler has had its say.
  OsEdit->setEnabled(c.trackEnabled);
}

void TForm1::message(const std::string& cp1250Text, bool failed) {
  // Without an owner window, as the tool's messages have always been.
  ui::MessageBox::show(application(), cp1250Text, caption(), ui::MessageButtons::Ok,
                       failed ? ui::MessageIcon::Error : ui::MessageIcon::Information);
}

}  // namespace settings
