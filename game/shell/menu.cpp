/*
 * Builds the main window with its buttons and hosted screens, and serves as the host through which
 * those screens and the other windows reach it. A repeating tick turns button presses into a shown
 * screen or a modal window, while a separate timer hands over to the loading window once. The
 * hosted screens are children made in the constructor and hidden at its end; the modal windows and
 * the loading window are made later, so their pointers are tested before use.
 */
#include "game/shell/menu.h"

#include <stdexcept>
#include <utility>

#include "game/shell/loading.h"
#include "game/assets/options.h"
#include "game/gameplay/latwy.h"
#include "game/gameplay/sredni.h"
#include "game/gameplay/trudny.h"
#include "game/scores/wyniki.h"
#include "game/toolkit/controls.h"
#include "game/shell/poziom.h"
#include "game/toolkit/resources.h"
#include "platform/ui/application.h"

namespace shell {
namespace {

// One name serves twice, as the control's name and as the built-in bitmap it shows, so renaming
// the control also changes the picture asked for.
ui::Image& glyph(ui::Control& parent, const char* name, int left) {
  auto& i = parent.add<ui::Image>(name);
  i.setBounds(left, 7, 12, 11);
  i.setAnchors(toolkit::anchors::TopRight);
  toolkit::showBitmapResource(i, name);
  return i;
}

}  // namespace

TfMenu::TfMenu(ui::Application& app)
    : toolkit::SkinnedScreen<ui::Form>(*this, {.hoverResetsOthers = true}, app, "fMenu"),
      Music(addTimer("Music", 1, true)),
      Wczytajka(addTimer("Wczytajka", 1, true)),
      VideoTimer(addTimer("VideoTimer", 1, true)),
      soundRest_(addTimer("SoundRest", 3000, false)),
      media_(app, {Music, VideoTimer, soundRest_}),
      pictures_(app.poster()) {
  setCaption("Tramvel 2.0");
  setColor(gfx::colors::white);
  setTransparentColor(gfx::colors::fuchsia);
  setBounds(0, 0, 556, 416);

  // Under the background: it shows only while the background has no picture.
  LoadIMG = &add<ui::Label>("LoadIMG");
  gfx::Font loading;
  loading.name = "Arial", loading.height = -35;
  LoadIMG->setFont(loading);
  LoadIMG->setCaption("Wczytywanie...");
  LoadIMG->setBounds(280, 312, 232, 40);

  // The background fills what the frame leaves: from x 1 for 554 pixels it ends at 555, where
  // PrawaLinia begins, and from y 24 for 391 it ends at 415, where DolnaLinia begins.
  addBackground({1, 24, 554, 391});
  // In a filled window the scene keeps its shape (a round sun and seal). It
  // holds the game's painted title near its top, so most of what overflows is
  // cut from the grass below.
  tlo->setCover(toolkit::kNormalScreenArea, 0.25);
  // Takes design rectangles for the idle, hovered and pressed looks, in that order. The last
  // argument sets the fourth anchor flag, which opcje alone turns on.
  const auto button = [this](const char* name, ui::Rect idle, ui::Rect hovered, ui::Rect pressed, bool bottom) {
    return &addButton(toolkit::ButtonNames::suffixed(name), {idle, hovered, pressed, {false, true, true, bottom}});
  };
  nowa_gra = button("nowa_gra", {412, 32, 136, 27}, {410, 32, 145, 27}, {410, 32, 145, 27}, false);
  wyniki = button("wyniki", {452, 66, 96, 35}, {450, 65, 102, 36}, {450, 65, 102, 36}, false);
  opcje = button("opcje", {484, 108, 64, 37}, {482, 108, 69, 37}, {481, 108, 69, 37}, true);
  autorzy = button("autorzy", {444, 154, 105, 34}, {442, 153, 111, 35}, {442, 153, 111, 35}, false);
  wyjscie = button("wyjscie", {444, 210, 98, 39}, {442, 210, 105, 38}, {442, 210, 105, 38}, false);

  PasekTytulu = &toolkit::titleBar(*this, "PasekTytulu", "PasekTytulu", 556);
  NazwaProgramu = &toolkit::titleCaption(*this, "Tramvel 2.0");
  LewaLinia = &toolkit::borderLine(*this, "LewaLinia", {0, 24, 1, 391}, ui::Align::Left);
  PrawaLinia = &toolkit::borderLine(*this, "PrawaLinia", {555, 24, 1, 391}, ui::Align::Right);
  DolnaLinia = &toolkit::borderLine(*this, "DolnaLinia", {0, 415, 556, 1}, ui::Align::Bottom);
  max = &glyph(*this, "max", 532);
  min = &glyph(*this, "min", 512);

  // The hosted screens stack in this order, later ones on top.
  fLatwy1 = &add<gameplay::TfLatwy>(*this);
  fPoziom1 = &add<TfPoziom>(*this);
  fSredni1 = &add<gameplay::TfSredni>(*this);
  fTrudny1 = &add<gameplay::TfTrudny>(*this);
  fOptions1 = &add<assets::TfOptions>(*this, "fOptions1");
  fOptions1->UseMainWindowLayout();
  fWyniki1 = &add<scores::TfWyniki>(*this);
  VideoPanel = &add<toolkit::VideoPanel>("VideoPanel");
  VideoPanel->hide();
  // Only now: the children take their design places on the design size first.
  setConstraints({kMinWidth, kMinHeight, 0, 0});

  onCanResize = [this](int& w, int& h, bool& r) { FormCanResize(w, h, r); };
  onClose = [this] { FormClose(); };
  onKeyPress = [this](char& key) { FormKeyPress(key); };
  // The caption lies over the title bar and takes the mouse there, so both get the same handlers;
  // otherwise the window could not be dragged by its title text.
  for (ui::Control* c : {static_cast<ui::Control*>(PasekTytulu), static_cast<ui::Control*>(NazwaProgramu)}) {
    c->onMouseDown = [this](ui::MouseButton b, int, int) {
      if (b == ui::MouseButton::Left) PasekTytuluMouseDown();
    };
    c->onDblClick = [this] { PasekTytuluDblClick(); };
  }
  max->onClick = [this] { maxClick(); };
  min->onClick = [this] { minClick(); };
  Wczytajka.onTimer = [this] { WczytajkaTimer(); };
  // Needs VideoPanel and fOptions1 already made, since it binds references to both.
  media_.attach(*VideoPanel, *fOptions1);

  // Runs last because it hides the hosted screens and centres LoadIMG, all of which must exist by
  // then.
  FormCreate();
}

void TfMenu::FormCreate() {
  // A game in front keeps the screen saver away.
  application().holdOffScreenSaver(true);
  for (ui::Control* f : {static_cast<ui::Control*>(fPoziom1), static_cast<ui::Control*>(fLatwy1),
                         static_cast<ui::Control*>(fSredni1), static_cast<ui::Control*>(fTrudny1),
                         static_cast<ui::Control*>(fOptions1), static_cast<ui::Control*>(fWyniki1)})
    f->hide();
  toolkit::installGameCursor(application().screen());
  // The size constraint raises this to the window's minimum size.
  setWidth(544);
  // Both centrings read the window's size, so they follow the width change.
  centerOnScreen();
  CenterOnMenu(*LoadIMG);
}

// Called in the first loading step, after the pictures have got their working names. A picture
// that fails is noted by the loader and the remaining ones still load.
void TfMenu::LoadPictures(toolkit::PictureLoader& loader) {
  loader.loadLooks(*nowa_gra, "Nowa Gra", toolkit::kCapitalLooks);
  loader.loadLooks(*wyniki, "Wyniki", toolkit::kCapitalLooks);
  loader.loadLooks(*autorzy, "autorzy", toolkit::kCapitalLooks);
  loader.loadLooks(*wyjscie, "wyjscie", toolkit::kCapitalLooks);
  loader.loadLooks(*opcje, "opcje", toolkit::kCapitalLooks);
  loader.load(*tlo, "Menu.jpg");
}

// The order is relied on: loading steps 4, 5 and 6 take entries 0, 1 and 2.
std::array<gameplay::TfLevel*, 3> TfMenu::levels() { return {fLatwy1, fSredni1, fTrudny1}; }
ui::Control* TfMenu::currentLevelControl() { return currentLevelScreen(); }

ui::Control& TfMenu::screenOf(Screen screen) {
  switch (screen) {
    case Screen::LevelSelection: return *fPoziom1;
    case Screen::Options: return *fOptions1;
    case Screen::Scores: return *fWyniki1;
  }
  // Reached only by a value outside the cases above, such as a cast integer; a new Screen value
  // needs its own case.
  throw std::invalid_argument("no such screen");
}

// Client alignment is set before showing, so the screen appears already filling the window instead
// of at its design place.
void TfMenu::showScreen(Screen screen) {
  ui::Control& c = screenOf(screen);
  c.setAlign(ui::Align::Client);
  c.show();
}

void TfMenu::hideScreen(Screen screen) { screenOf(screen).hide(); }

// Presses are polled here instead of being handled in the click itself. Each button has its own
// test, so one tick can serve several presses.
void TfMenu::Timer1Timer() {
  if (nowa_gra->takePress()) {
    CenterOnMenu(*fPoziom1->LoadIMG);
    showScreen(Screen::LevelSelection);
  }
  if (opcje->takePress()) {
    showScreen(Screen::Options);
    fOptions1->ShowConfigFile();
    // Follows ShowConfigFile so that the snapshot is taken of the options as that call left them.
    fOptions1->TakeCancelSnapshot();
  }
  if (wyniki->takePress()) fWyniki1->Open();
  // The modal windows run their own loop inside this tick.
  if (autorzy->takePress() && fAutorzy) application().showModal(*fAutorzy);
  // The press is asked for first, so takePress runs even while Wyjsciok is still null, and no
  // window opens then.
  if (wyjscie->takePress() && Wyjsciok) application().showModal(*Wyjsciok);
}

// Keeps the control's size and moves only its corner. Each half is rounded down separately: a 232
// by 40 control in a 556 by 416 window goes to 278 - 116 = 162 and 208 - 20 = 188. A control
// larger than the window gets a negative corner.
void TfMenu::CenterOnMenu(ui::Control& c) {
  c.setBounds(width() / 2 - c.width() / 2, height() / 2 - c.height() / 2, c.width(), c.height());
}

// The size asked for is ignored, as it has not applied yet: the label is centred in the current
// size, and no resize is refused.
void TfMenu::FormCanResize(int&, int&, bool& resize) {
  CenterOnMenu(*LoadIMG);
  resize = true;
}

void TfMenu::FormClose() { application().terminate(); }

void TfMenu::FormKeyPress(char& key) {
  // The typed character of Escape is its key code.
  if (key == static_cast<char>(ui::key::Escape) && VideoPanel->visible()) media_.EndIntro();
  // The cast keeps characters above 127 positive where char is signed: byte 0xB3 arrives as 179,
  // not -77. Escape is passed on too, after ending the intro.
  for (gameplay::TfLevel* level : levels())
    if (level->visible()) level->TypedCharacter(static_cast<unsigned char>(key));
}

void TfMenu::PasekTytuluMouseDown() { beginCaptionDrag(); }

// The caller's flag chooses the direction and is flipped at the end. Leaving the filled state
// gives the minimum size, not the size held before filling.
void TfMenu::toggleFill(bool& filled) {
  if (!filled) {
    setAlign(ui::Align::Client);
  } else {
    setAlign(ui::Align::None);
    const gfx::Size screen = application().backend().screenSize();
    // The corner lies 282 left of and 222 above the screen's centre: on a 1920 by 1080 screen that
    // is 678, 318.
    setBounds(screen.width / 2 - 282, screen.height / 2 - 222, kMinWidth, kMinHeight);
  }
  filled = !filled;
}

void TfMenu::PasekTytuluDblClick() { toggleFill(TitleBarMaximized); }
void TfMenu::maxClick() { toggleFill(MaxButtonMaximized); }
void TfMenu::minClick() { application().minimize(); }

void TfMenu::WczytajkaTimer() {
  // A tick before the loading window exists (a box's loop while the windows
  // are made) leaves the hand-over to the next one.
  if (!fLoading) return;
  fLoading->Start();
  // Start has hidden this window and begun the loading; left running, the timer would call it
  // again on the next tick.
  Wczytajka.setEnabled(false);
}

}  // namespace shell
