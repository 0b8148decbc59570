#include "game/shell/autorzy.h"

#include <string>

#include "game/toolkit/controls.h"
#include "game/toolkit/resources.h"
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

void TfAutorzy::addCreditLines() {
  gfx::Font heading, name;
  heading.name = name.name = "Arial";
  heading.height = -16, heading.bold = true;
  name.height = -15;
  int n = 0;
  for (const CreditLine& line : credits()) {
    auto& l = add<ui::Label>("Label" + std::to_string(n + 1));
    l.setAutoSize(false);
    l.setFont(line.heading ? heading : name);
    l.setAlignment(ui::TextAlign::Center);
    l.setTransparent(true);
    l.setAnchors(toolkit::anchors::Left);
    l.setCaption(line.text);
    l.setBounds(0, line.top, 289, line.heading ? 19 : 17);
    Labels[n++] = &l;
  }
}

TfAutorzy::TfAutorzy(ui::Application& app, toolkit::ScreenHost& host)
    : SkinnedScreen(host, {}, app, "fAutorzy", "Autorzy", 287, 465) {
  addBackground({1, 24, 285, 440});
  tytul = &add<ui::Image>("tytul");
  tytul->setBounds(6, 32, 274, 66);
  tytul->setAnchors(toolkit::anchors::TopBottom);
  tytul->setTransparent(true);
  // The hovered and pressed looks cover the idle one, one pixel wider each side
  // as on every other button: a look beside it would flicker between hover and
  // background under a still pointer, repeating the hover sound.
  ok = &addButton(toolkit::ButtonNames::suffixed("ok"),
                  toolkit::ButtonPlace::of({119, 429, 53, 24}, {118, 429, 55, 24}, toolkit::anchors::Bottom));
  addCreditLines();
  addChrome("PasekAutorzy", "Autorzy", CursorKeeper::EveryMillisecond);

  // The design is 287 wide; the minimum size widens the window to 290.
  setConstraints({kMinWidth, kMinHeight, 0, 0});
  centerOnScreen();

  onKeyUp = [this](int& key) { FormKeyUp(key); };
  onCanResize = [this](int& w, int& h, bool& resize) { FormCanResize(w, h, resize); };
}

void TfAutorzy::LoadPictures(toolkit::PictureLoader& loader) {
  loader.load(*tytul, "tytuł.bmp"_cp);
  loader.loadLooks(*ok, "ok", toolkit::kCapitalLooks);
  loader.load(*tlo, "Autorzy.jpg");
}

void TfAutorzy::Timer1Timer() {
  if (ok->takePress()) close();
}

void TfAutorzy::FormKeyUp(int& key) {
  if (key == ui::key::Escape || key == ui::key::Enter) close();
}

void TfAutorzy::FormCanResize(int&, int&, bool& resize) {
  // The size asked for has not applied yet: the lines follow the current width.
  for (ui::Label* l : Labels) l->setWidth(width() - 8);
  resize = true;
}

}  // namespace shell
