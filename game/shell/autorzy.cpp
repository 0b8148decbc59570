#include "game/shell/autorzy.h"

#include <string>

#include "game/shell/controls.h"
#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

struct CreditLine {
  int top;
  bool heading;
  std::string text;  // CP1250
};

std::array<CreditLine, TfAutorzy::kCreditLines> credits() {
  return {{
      {77, true, "Programowanie"},
      {99, false, "Michał Nowicki"_cp},
      {126, true, "Grafika"},
      {147, false, "Zofia Wierzbicka"_cp},
      {173, true, "Słowa"_cp},
      {198, false, "Katarzyna Łęcka"_cp},
      {217, false, "Paweł Dąbrowski"_cp},
      {236, false, "Agnieszka Żak"_cp},
      {263, true, "Muzyka"},
      {285, false, "Tomasz Świątek"_cp},
      {308, false, "Jakub Pietrzak"},
      {335, true, "Testy"},
      {360, false, "Anna Kowalczyk"},
      {381, false, "Bartosz Szymański"_cp},
      {401, false, "Ewa Jabłońska"_cp},
  }};
}

}  // namespace

SkinnedButton& TfAutorzy::okButton() {
  auto& deactiv = skinPicture(*this, "ok_deactiv", {119, 429, 53, 24}, anchors::Bottom);
  // The hovered and pressed looks cover the idle one, one pixel wider each side
  // as on every other button: a look beside it would flicker between hover and
  // background under a still pointer, repeating the hover sound.
  auto& activ = skinPicture(*this, "ok_activ", {118, 429, 55, 24}, anchors::Bottom, false);
  auto& click = skinPicture(*this, "ok_click", {118, 429, 55, 24}, anchors::Bottom, false);
  return buttons_.add(deactiv, activ, click);
}

std::array<ui::Label*, TfAutorzy::kCreditLines> TfAutorzy::creditLines() {
  gfx::Font heading, name;
  heading.name = name.name = "Arial";
  heading.height = -16, heading.bold = true;
  name.height = -15;
  std::array<ui::Label*, kCreditLines> labels{};
  int n = 0;
  for (const CreditLine& line : credits()) {
    auto& l = add<ui::Label>("Label" + std::to_string(n + 1));
    l.setAutoSize(false);
    l.setFont(line.heading ? heading : name);
    l.setAlignment(ui::TextAlign::Center);
    l.setTransparent(true);
    l.setAnchors(anchors::Left);
    l.setCaption(line.text);
    l.setBounds(0, line.top, 289, line.heading ? 19 : 17);
    labels[n++] = &l;
  }
  return labels;
}

TfAutorzy::TfAutorzy(ui::Application& app, TfMenu& menu)
    : DialogForm(app, "fAutorzy", "Autorzy", 287, 465),
      menu_(menu),
      buttons_(addTimer("Timer1", 50, false), [this](const std::string& path) { menu_.PlayEffect(path); }),
      tlo(add<ui::Image>("tlo")),
      tytul(add<ui::Image>("tytul")),
      ok(okButton()),
      Labels(creditLines()),
      chrome_(addChrome("PasekAutorzy", "Autorzy")),
      pasek_tytulu(chrome_.titleBar),
      Shape1(chrome_.leftLine),
      Shape3(chrome_.rightLine),
      Shape2(chrome_.bottomLine),
      NazwaProgramu(chrome_.title),
      Timer1(*timer("Timer1")),
      Timer2(chrome_.cursorKeeper) {
  tlo.setBounds(1, 24, 285, 440);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);

  tytul.setBounds(6, 32, 274, 66);
  tytul.setAnchors(anchors::TopBottom);
  tytul.setTransparent(true);

  // The design is 287 wide; the minimum size widens the window to 290.
  setConstraints({kMinWidth, kMinHeight, 0, 0});
  centerOnScreen();

  buttons_.bindBackground(tlo);
  onKeyUp = [this](int& key) { FormKeyUp(key); };
  onCanResize = [this](int& w, int& h, bool& resize) { FormCanResize(w, h, resize); };
  Timer1.onTimer = [this] { Timer1Timer(); };

  installGameCursor(application().screen());
}

void TfAutorzy::Timer1Timer() {
  if (ok.takePress()) close();
  Timer1.setEnabled(false);
}

void TfAutorzy::FormKeyUp(int& key) {
  constexpr int kEnter = 13, kEscape = 27;
  if (key == kEscape || key == kEnter) close();
}

void TfAutorzy::FormCanResize(int&, int&, bool& resize) {
  // The size asked for has not applied yet: the lines follow the current width.
  for (ui::Label* l : Labels) l->setWidth(width() - 8);
  resize = true;
}

}  // namespace shell
