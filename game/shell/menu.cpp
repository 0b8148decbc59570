#include "game/shell/menu.h"

#include "game/assets/config_file.h"
#include "game/scores/score_store.h"
#include "game/assets/loading.h"
#include "game/assets/options_config.h"
#include "game/shell/controls.h"
#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

ui::Image& glyph(ui::Control& parent, const char* name, int left) {
  auto& i = parent.add<ui::Image>(name);
  i.setBounds(left, 7, 12, 11);
  i.setAnchors(anchors::TopRight);
  i.setPicture(loadBitmapResource(name));
  return i;
}

}  // namespace

SkinnedButton& TfMenu::button(const char* name, ui::Rect idle, ui::Rect hovered, ui::Rect pressed, bool bottom) {
  const ui::Anchors a{false, true, true, bottom};
  const std::string base = name;
  auto& deactiv = skinPicture(*this, base + "_deactiv", idle, a);
  auto& activ = skinPicture(*this, base + "_activ", hovered, a, false);
  auto& click = skinPicture(*this, base + "_click", pressed, a, false);
  return buttons_.add(deactiv, activ, click);
}

TfMenu::TfMenu(ui::Application& app)
    : ui::Form(app, "fMenu"),
      buttons_(addTimer("Timer1", 50, false), [this](const std::string& path) { PlayEffect(path); },
               {.hoverResetsOthers = true}),
      LoadIMG(add<ui::Label>("LoadIMG")),
      tlo(add<ui::Image>("tlo")),
      nowa_gra(button("nowa_gra", {412, 32, 136, 27}, {410, 32, 145, 27}, {410, 32, 145, 27})),
      wyniki(button("wyniki", {452, 66, 96, 35}, {450, 65, 102, 36}, {450, 65, 102, 36})),
      opcje(button("opcje", {484, 108, 64, 37}, {482, 108, 69, 37}, {481, 108, 69, 37}, true)),
      autorzy(button("autorzy", {444, 154, 105, 34}, {442, 153, 111, 35}, {442, 153, 111, 35})),
      wyjscie(button("wyjscie", {444, 210, 98, 39}, {442, 210, 105, 38}, {442, 210, 105, 38})),
      PasekTytulu(titleBar(*this, "PasekTytulu", "PasekTytulu", 556)),
      NazwaProgramu(titleCaption(*this, "Tramvel 2.0")),
      LewaLinia(borderLine(*this, "LewaLinia", {0, 24, 1, 391}, ui::Align::Left)),
      PrawaLinia(borderLine(*this, "PrawaLinia", {555, 24, 1, 391}, ui::Align::Right)),
      DolnaLinia(borderLine(*this, "DolnaLinia", {0, 415, 556, 1}, ui::Align::Bottom)),
      max(glyph(*this, "max", 532)),
      min(glyph(*this, "min", 512)),
      fLatwy1(add<gameplay::TfLatwy>(*this)),
      fPoziom1(add<TfPoziom>(*this)),
      fSredni1(add<gameplay::TfSredni>(*this)),
      fTrudny1(add<gameplay::TfTrudny>(*this)),
      fOptions1(add<assets::TfOptions>("fOptions1")),
      Efekty(audio_),
      MusicPlay(audio_),
      fWyniki1(add<scores::TfWyniki>(*this)),
      VideoPanel(add<ui::Panel>("VideoPanel")),
      Timer1(*timer("Timer1")),
      Music(addTimer("Music", 1, true)),
      Wczytajka(addTimer("Wczytajka", 1, true)),
      VideoTimer(addTimer("VideoTimer", 1, true)) {
  setCaption("Tramvel 2.0");
  setColor(gfx::colors::white);
  setTransparentColor(gfx::colors::fuchsia);
  setBounds(0, 0, 556, 416);
  setConstraints({kMinWidth, kMinHeight, 0, 0});

  gfx::Font loading;
  loading.name = "Arial", loading.height = -35;
  LoadIMG.setFont(loading);
  LoadIMG.setCaption("Wczytywanie...");
  LoadIMG.setBounds(280, 312, 232, 40);

  tlo.setBounds(1, 24, 554, 391);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);

  fOptions1.UseMainWindowLayout();
  VideoPanel.setColor(gfx::colors::black);
  VideoPanel.hide();

  onCanResize = [this](int& w, int& h, bool& r) { FormCanResize(w, h, r); };
  onClose = [this] { FormClose(); };
  onKeyPress = [this](char& key) { FormKeyPress(key); };
  for (ui::Control* c : {static_cast<ui::Control*>(&PasekTytulu), static_cast<ui::Control*>(&NazwaProgramu)}) {
    c->onMouseDown = [this](ui::MouseButton b, int, int) {
      if (b == ui::MouseButton::Left) PasekTytuluMouseDown();
    };
    c->onDblClick = [this] { PasekTytuluDblClick(); };
  }
  max.onClick = [this] { maxClick(); };
  min.onClick = [this] { minClick(); };
  Wczytajka.onTimer = [this] { WczytajkaTimer(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  tlo.onMouseMove = [this](int, int) { tloMouseMove(); };

  FormCreate();
}

void TfMenu::FormCreate() {
  // A game in front keeps the screen saver away.
  application().holdOffScreenSaver(true);
  for (ui::Control* f : {static_cast<ui::Control*>(&fPoziom1), static_cast<ui::Control*>(&fLatwy1),
                         static_cast<ui::Control*>(&fSredni1), static_cast<ui::Control*>(&fTrudny1),
                         static_cast<ui::Control*>(&fOptions1), static_cast<ui::Control*>(&fWyniki1)})
    f->hide();
  installGameCursor(application().screen());
  // The size constraint raises this to the window's minimum size.
  setWidth(544);
  centerOnScreen();
  CenterOnMenu(LoadIMG);
}

void TfMenu::PlayEffect(const std::string& path) {
  if (!EffectsOn) return;
  Efekty.close();
  Efekty.setFileName(path);
  Efekty.open();
  Efekty.play();
}

void TfMenu::Timer1Timer() {
  if (nowa_gra.takePress()) {
    CenterOnMenu(fPoziom1.LoadIMG);
    fPoziom1.setAlign(ui::Align::Client);
    fPoziom1.show();
  }
  if (opcje.takePress()) {
    fOptions1.show();
    fOptions1.setAlign(ui::Align::Client);
    ReadConfigIntoOptions();
    takeOptionsSnapshot();
  }
  if (wyniki.takePress()) {
    auto& w = fWyniki1;
    for (int i = 0; i < scores::TfWyniki::kRows; ++i) w.lMiejsce[i]->setCaption(std::to_string(i + 1) + ".");
    w.Del_Scr.setCaption("Skasuj wyniki");
    w.LoadTable(scores::kLevelKeys[0]);
    w.pLatwy.show(), w.pSredni.hide(), w.pTrudny.hide();
    w.sLeft_click.hide();
    w.LeftArrowOn = false, w.RightArrowOn = true;
    w.sLeft.hide(), w.sRight.show();
    w.setAlign(ui::Align::Client);
    w.show();
  }
  // The modal windows run their own loop inside this tick, the timer still armed.
  if (autorzy.takePress() && fAutorzy) application().showModal(*fAutorzy);
  if (wyjscie.takePress() && Wyjsciok) application().showModal(*Wyjsciok);
  Timer1.setEnabled(false);
}

void TfMenu::takeOptionsSnapshot() {
  // A marker between the rows leaves its field as it was.
  if (const auto row = assets::rowOf(fOptions1.Yeach.top(), assets::kMusicRowTops)) SavedMode = *row;
  if (SavedMode == assets::kSingleTrackRow) {
    // A track text that is no number stops the snapshot here, as the failed
    // conversion does: the saved effects keep their value too.
    const auto track = assets::wholeNumber(fOptions1.Label9.caption());
    if (!track) return;
    SavedTrack = *track;
  }
  if (const auto row = assets::rowOf(fOptions1.Yeach2.top(), assets::kEffectsRowTops)) SavedEffects = *row;
}

void TfMenu::ReadConfigIntoOptions() {
  const auto items = assets::ReadConfigItems(assets::kConfigPath);
  applyToOptions(fOptions1, assets::applyConfigItems(items, shownOptions(fOptions1)));
}

void TfMenu::CenterOnMenu(ui::Control& c) {
  c.setBounds(width() / 2 - c.width() / 2, height() / 2 - c.height() / 2, c.width(), c.height());
}

void TfMenu::FormCanResize(int&, int&, bool& resize) {
  CenterOnMenu(LoadIMG);
  resize = true;
}

void TfMenu::FormClose() { application().terminate(); }

void TfMenu::FormKeyPress(char& key) {
  for (gameplay::TfLevel* level : levels())
    if (level->visible()) level->TypedCharacter(static_cast<unsigned char>(key));
}

void TfMenu::PasekTytuluMouseDown() { beginCaptionDrag(); }

void TfMenu::toggleFill(bool& filled) {
  if (!filled) {
    setAlign(ui::Align::Client);
  } else {
    setAlign(ui::Align::None);
    const gfx::Size screen = application().backend().screenSize();
    setBounds(screen.width / 2 - 282, screen.height / 2 - 222, kMinWidth, kMinHeight);
  }
  filled = !filled;
}

void TfMenu::PasekTytuluDblClick() { toggleFill(TitleBarMaximized); }
void TfMenu::maxClick() { toggleFill(MaxButtonMaximized); }
void TfMenu::minClick() { application().minimize(); }

void TfMenu::WczytajkaTimer() {
  if (fLoading) fLoading->Start();
  Wczytajka.setEnabled(false);
}

}  // namespace shell
