#include "game/shell/poziom.h"

#include "game/shell/controls.h"
#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace shell {

TfPoziom::TfPoziom(ui::Control* parent, TfMenu& menu)
    : ui::Frame(parent, "fPoziom1"),
      LoadIMG(add<ui::Label>("LoadIMG")),
      tlo(add<ui::Image>("tlo")),
      tyt(skinPicture(*this, "tyt", {-27, 8, 407, 38}, anchors::Top)),
      pLatwy(skinPicture(*this, "pLatwy", {156, 72, 78, 25}, anchors::Top)),
      pLatwy_activ(skinPicture(*this, "pLatwy_activ", {154, 72, 83, 25}, anchors::Top, false)),
      pLatwy_click(skinPicture(*this, "pLatwy_click", {154, 72, 83, 25}, anchors::Top, false)),
      pSredni(skinPicture(*this, "pSredni", {155, 112, 81, 27}, anchors::Top)),
      pSredni_activ(skinPicture(*this, "pSredni_activ", {152, 112, 87, 27}, anchors::Top, false)),
      pSredni_click(skinPicture(*this, "pSredni_click", {152, 112, 87, 27}, anchors::Top, false)),
      pTrudny(skinPicture(*this, "pTrudny", {151, 160, 88, 25}, anchors::Top)),
      pTrudny_activ(skinPicture(*this, "pTrudny_activ", {148, 160, 94, 25}, anchors::Top, false)),
      pTrudny_click(skinPicture(*this, "pTrudny_click", {148, 160, 94, 25}, anchors::Top, false)),
      powrot(skinPicture(*this, "powrot", {147, 254, 93, 25}, anchors::Bottom)),
      powrot_activ(skinPicture(*this, "powrot_activ", {144, 254, 99, 25}, anchors::Bottom, false)),
      powrot_click(skinPicture(*this, "powrot_click", {144, 254, 99, 25}, anchors::Bottom, false)),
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
