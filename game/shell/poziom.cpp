#include "game/shell/poziom.h"

#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

constexpr ui::Anchors kTopOnly{false, true, false, false};
constexpr ui::Anchors kBottomOnly{false, false, false, true};

ui::Image& look(ui::Control& parent, const char* name, ui::Rect r, ui::Anchors a, bool visible) {
  auto& i = parent.add<ui::Image>(name);
  i.setBounds(r);
  i.setAnchors(a);
  i.setAutoSize(true);
  i.setTransparent(true);
  i.setVisible(visible);
  return i;
}

}  // namespace

TfPoziom::TfPoziom(ui::Control* parent, TfMenu& menu)
    : ui::Frame(parent, "fPoziom1"),
      LoadIMG(add<ui::Label>("LoadIMG")),
      tlo(add<ui::Image>("tlo")),
      tyt(look(*this, "tyt", {-27, 8, 407, 38}, kTopOnly, true)),
      pLatwy(look(*this, "pLatwy", {156, 72, 78, 25}, kTopOnly, true)),
      pLatwy_activ(look(*this, "pLatwy_activ", {154, 72, 83, 25}, kTopOnly, false)),
      pLatwy_click(look(*this, "pLatwy_click", {154, 72, 83, 25}, kTopOnly, false)),
      pSredni(look(*this, "pSredni", {155, 112, 81, 27}, kTopOnly, true)),
      pSredni_activ(look(*this, "pSredni_activ", {152, 112, 87, 27}, kTopOnly, false)),
      pSredni_click(look(*this, "pSredni_click", {152, 112, 87, 27}, kTopOnly, false)),
      pTrudny(look(*this, "pTrudny", {151, 160, 88, 25}, kTopOnly, true)),
      pTrudny_activ(look(*this, "pTrudny_activ", {148, 160, 94, 25}, kTopOnly, false)),
      pTrudny_click(look(*this, "pTrudny_click", {148, 160, 94, 25}, kTopOnly, false)),
      powrot(look(*this, "powrot", {147, 254, 93, 25}, kBottomOnly, true)),
      powrot_activ(look(*this, "powrot_activ", {144, 254, 99, 25}, kBottomOnly, false)),
      powrot_click(look(*this, "powrot_click", {144, 254, 99, 25}, kBottomOnly, false)),
      Timer1(addTimer("Timer1", 50, false)),
      menu_(menu),
      buttons_(Timer1, [&menu](const std::string& path) { menu.PlayEffect(path); }),
      easy_(&buttons_.add(pLatwy, pLatwy_activ, pLatwy_click)),
      medium_(&buttons_.add(pSredni, pSredni_activ, pSredni_click)),
      hard_(&buttons_.add(pTrudny, pTrudny_activ, pTrudny_click)),
      back_(&buttons_.add(powrot, powrot_activ, powrot_click)) {
  setBounds(0, 0, 525, 296);
  setColor(gfx::colors::white);
  gfx::Font f;
  f.name = "Arial", f.height = -32;
  LoadIMG.setFont(f);
  LoadIMG.setColor(gfx::colors::white);
  LoadIMG.setCaption("Wczytywanie...");
  LoadIMG.setAutoSize(false);
  LoadIMG.setBounds(96, 104, 211, 36);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  buttons_.bindBackground(tlo);
  Timer1.onTimer = [this] { Timer1Timer(); };
  installGameCursor(application().screen());
}

void TfPoziom::Timer1Timer() {
  // Every level start reads the configuration again.
  if (easy_->takePress()) {
    menu_.ReadConfigIntoOptions();
    menu_.fLatwy1.StartGame();
  }
  if (medium_->takePress()) {
    menu_.ReadConfigIntoOptions();
    menu_.fSredni1.StartGame();
  }
  if (hard_->takePress()) {
    menu_.ReadConfigIntoOptions();
    menu_.fTrudny1.StartGame();
  }
  if (back_->takePress()) hide();
  Timer1.setEnabled(false);
}

}  // namespace shell
