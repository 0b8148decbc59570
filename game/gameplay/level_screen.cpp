#include "game/gameplay/level_screen.h"

#include <initializer_list>
#include <stdexcept>

#include "game/gameplay/alphabet.h"
#include "game/toolkit/controls.h"
#include "game/toolkit/resources.h"
#include "game/toolkit/working_name.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace gameplay {
namespace {

using toolkit::makeFont;
using toolkit::skinPicture;
namespace anchors = toolkit::anchors;

constexpr gfx::Color kBoxFrame{122, 75, 42};
constexpr gfx::Color kKeyboardBlack{0, 0, 0};
constexpr gfx::Color kPending = gfx::colors::red;
constexpr gfx::Color kIdleLetter = gfx::colors::white;
constexpr int kKeyboardOpen = 200;
constexpr int kKeyboardStep = 5;
constexpr int kKeyboardPicture = 201;

// The side captions: bold, 16 pixels high, right-anchored.
ui::Label& sideCaption(ui::Control& parent, const char* name, ui::Point at, gfx::Color color, std::string caption) {
  return toolkit::captionLabel(parent, name, at, std::move(caption), makeFont("MS Sans Serif", -16, true, color),
                             anchors::TopRight);
}

}  // namespace

TfLevel::TfLevel(ui::Control* parent, toolkit::ScreenHost& host, const LevelTraits& t)
    : SkinnedScreen(host, {}, parent, t.frameName),
      Timer2(addTimer("Timer2", 2000, false)),
      KlawTimer(addTimer("KlawTimer", 1, false)),
      traits_(t),
      engine_(t.words(), [&app = application()] { return app.backend().calendarSeconds(); }) {
  setBounds(0, 0, 526, 416);
  hide();
  // The titles are renamed only at a game's end, never by the loading window:
  // one a stopped game left under its working name is put back here, at start.
  for (const char* title : {t.wonTitle, t.lostTitle}) toolkit::restoreStoredName(title);

  addBackground();
  // The scene keeps the shape it has at the window's normal size in a filled
  // window (a round sun, upright trees): it grows evenly until it covers the screen.
  tlo->setCover(toolkit::kNormalScreenArea);
  // The points board under the captions is a picture of its own, anchored as they
  // are, so it travels with them and keeps its size when the window is filled. It
  // is nailed past the top and right edges.
  Tablica = &add<ui::Image>("Tablica");
  Tablica->setBounds(386, -8, 152, 142);
  Tablica->setAnchors(anchors::TopRight);
  Tablica->setTransparent(true);
  toolkit::showBitmapResource(*Tablica, t.plaque);
  addBoxes();

  wisielec = &skinPicture(*this, "wisielec", {t.gallows.x, t.gallows.y, 179, 261}, anchors::None);
  wisielec->setCenter(true);
  showGallows(0);

  lPunkty = &sideCaption(*this, "lPunkty", {403, 16}, t.captionColor, "Punkty");
  lLPunkt = &sideCaption(*this, "lLPunkt", {424, 40}, t.numberColor, "0");
  lPoziom = &sideCaption(*this, "lPoziom", {401, 72}, t.captionColor, "Poziom");
  lLPoziom = &sideCaption(*this, "lLPoziom", {424, 96}, t.numberColor, "1");

  Lbonus = &add<toolkit::TBlinkLabel>("Lbonus");
  Lbonus->setBounds(228, 148, 92, 20);
  Lbonus->setAnchors(anchors::TopRight);
  Lbonus->setFont(makeFont("MS Sans Serif", -16, true, t.bonusColor));
  Lbonus->setCaption("BONUS +5");
  Lbonus->SetInterval(200);
  Lbonus->hide();

  using Background = toolkit::ButtonGroup::Background;
  using Sounds = toolkit::ButtonGroup::Sounds;
  // The background leaves the pressed looks of the keyboard and options buttons alone.
  Klawiatura = &addButton(toolkit::ButtonNames::bare("Klawiatura"),
                          {{17, 111, 136, 26}, {12, 111, 148, 26}, {11, 111, 148, 26}, anchors::TopLeft},
                          Sounds::HoverAndClick, Background::KeepsPressed);
  addKeyboard();
  powrot = &addButton(toolkit::ButtonNames::bare("powrot"),
                      toolkit::ButtonPlace::of({229, 381, 93, 25}, {226, 381, 99, 25}, anchors::Bottom));
  opcje = &addButton({"opcje_d", "opcje_a", "opcje_c"},
                     {{40, 368, 64, 37}, {38, 368, 69, 37}, {37, 368, 69, 37}, anchors::BottomLeft},
                     Sounds::HoverAndClick, Background::KeepsPressed);

  LoadIMG = &add<ui::Image>("LoadIMG");
  LoadIMG->setAutoSize(true);
  toolkit::showBitmapResource(*LoadIMG, "LoadIMG");

  fPpytanko = &add<TfPpytanko>(host, t.questionName);
  fPpytanko->hide();
  fWygrana1 = &add<scores::TfWygrana>(host, t.level);
  fWygrana1->hide();

  // The keyboard panel, the word board, the gallows and the captions cover most
  // of the background: leaving a button over them ends its hover all the same.
  for (ui::Control* c : std::initializer_list<ui::Control*>{Tablica, Panel2, Shape1, wisielec, lPunkty, lLPunkt, lPoziom,
                                                            lLPoziom, Lbonus, Panel1, Klawiaturka, LoadIMG})
    coversBackground(*c);
  for (ui::Label* l : letters_) coversBackground(*l);
  // The keyboard button's release also starts the slide.
  Klawiatura->hovered().onMouseUp = [this](ui::MouseButton b, int, int) {
    if (b == ui::MouseButton::Left) KlawTimer.setEnabled(true);
  };
  Timer2.onTimer = [this] { Timer2Timer(); };
  KlawTimer.onTimer = [this] { KlawTimerTimer(); };
}

void TfLevel::addBoxes() {
  const LevelTraits& t = traits_;
  Panel2 = &add<ui::Panel>("Panel2");
  Panel2->setBounds(t.boxPanelLeft, 24, t.boxPanelWidth, 45);
  Panel2->setAnchors(anchors::Top);
  Panel2->setColor(gfx::colors::white);
  Shape1 = &Panel2->add<ui::Shape>("Shape1");
  Shape1->setBounds(0, 0, t.boxPanelWidth, 45);
  Shape1->setPen({kBoxFrame, 5, false});
  for (int i = 0; i < t.wordLength; ++i) {
    auto& box = Panel2->add<ui::Edit>("Lit" + std::to_string(t.firstBox + i));
    box.setBounds(t.boxLefts[i], 6, 22, 33);
    box.setFont(makeFont("Arial", -24, true, gfx::colors::grayText));
    box.setBorder(false);
    // On the board's white: the medium level's last box reaches into the frame.
    box.setTransparent(true);
    box.setAlignment(ui::TextAlign::Center);
    box.setReadOnly(true);
    box.setEnabled(false);
    box.setText("_");
    boxes_.push_back(&box);
  }
}

void TfLevel::addKeyboard() {
  Panel1 = &add<ui::Panel>("Panel1");
  Panel1->setBounds(11, 144, 153, 0);
  Panel1->setColor(kKeyboardBlack);
  Klawiaturka = &Panel1->add<ui::Image>("Klawiaturka");
  Klawiaturka->setBounds(0, 0, 153, 201);
  Klawiaturka->setStretch(true);
  Klawiaturka->onMouseMove = [this](int, int) { KlawiaturkaMouseMove(); };
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    auto& l = Panel1->add<ui::Label>(kAlphabet[i].label);
    // Every key is as wide as a cell of the keyboard picture, so a narrow
    // letter such as I is as easy to click as W.
    l.setAutoSize(false);
    l.setAlignment(ui::TextAlign::Center);
    l.setBounds(19 + 24 * static_cast<int>(i % 5), 16 + 24 * static_cast<int>(i / 5), 20, 22);
    l.setColor(gfx::colors::black);
    l.setFont(makeFont("Arial", 19, false, gfx::colors::white));
    l.setCaption(std::string(1, static_cast<char>(kAlphabet[i].upper)));
    letters_[i] = &l;
    bindLetter(l);
  }
}

void TfLevel::LoadPictures(toolkit::PictureLoader& loader) {
  const auto& t = traits_;
  auto file = [](const char* path) { return std::string(path).substr(std::string("DATA\\images\\").size()); };
  loader.load(*tlo, file(t.background));
  showGallows(0);
  loader.loadLooks(*Klawiatura, "Klawiatura", toolkit::kSmallLooks);
  loader.load(*Klawiaturka, "okno.bmp");
  loader.loadLooks(*powrot, "powrót"_cp, toolkit::kSmallLooks);
  loader.load(opcje->hovered(), file(t.options[1]));
  loader.load(opcje->idle(), file(t.options[0]));
  loader.load(opcje->pressed(), file(t.options[2]));
}

ui::Label& TfLevel::letterLabel(unsigned char upper) {
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    if (kAlphabet[i].upper == upper) return *letters_[i];
  throw std::invalid_argument("not a letter of the alphabet");
}

void TfLevel::showGallows(unsigned stage) {
  auto& picture = gallows_.at(stage);
  const std::string name = std::to_string(stage) + "BIT";
  if (!picture) picture = std::make_shared<const gfx::Bitmap>(toolkit::loadBitmapResource(name));
  wisielec->setPicture(picture);
  wisielec->setDenseDrawings(toolkit::denseResourceDrawings(name));
}

void TfLevel::showWord() {
  const std::string& shown = engine_.shown();
  for (std::size_t i = 0; i < boxes_.size() && i < shown.size(); ++i) boxes_[i]->setText(std::string(1, shown[i]));
}

void TfLevel::showPoints() { lLPunkt->setCaption(std::to_string(engine_.points())); }

void TfLevel::ShowAllLetters() {
  for (ui::Label* l : letters_) l->show();
}

void TfLevel::StartGame() {
  host_.CurrentLevel = traits_.level;
  LoadIMG->show();
  host_.CenterOnMenu(*LoadIMG);
  // A new game also cancels a next word still pending from the last one.
  Timer2.setEnabled(false);
  Lbonus->SetBlink(false);
  Lbonus->hide();
  fPpytanko->hide();
  fWygrana1->hide();
  setAlign(ui::Align::Client);
  show();
  host_.hideScreen(toolkit::ScreenHost::Screen::LevelSelection);
  engine_.startGame();
  lLPunkt->setCaption("0");
  lLPoziom->setCaption("1");
  ShowAllLetters();
  showGallows(0);
  showWord();
}

void TfLevel::GuessLetter(unsigned char letter) {
  switch (engine_.guess(letter)) {
    case RoundEngine::Outcome::Ignored: return;
    case RoundEngine::Outcome::Revealed:
      showWord();
      showPoints();
      return;
    case RoundEngine::Outcome::Solved:
      showWord();
      if (engine_.bonusEarned()) {
        Lbonus->show();
        Lbonus->SetBlink(true);
      }
      showPoints();
      Timer2.setEnabled(true);
      return;
    case RoundEngine::Outcome::Missed: showGallows(engine_.misses()); return;
    case RoundEngine::Outcome::Lost: EndGame(traits_.lostTitle); return;
  }
}

void TfLevel::Timer2Timer() {
  Lbonus->SetBlink(false);
  Lbonus->hide();
  const bool won = engine_.nextWord() == RoundEngine::Next::Won;
  // After the tenth word an eleventh is drawn all the same and stays behind the overlay.
  lLPoziom->setCaption(std::to_string(engine_.round()));
  showWord();
  showGallows(0);
  ShowAllLetters();
  Timer2.setEnabled(false);
  if (won) EndGame(traits_.wonTitle);
}

void TfLevel::EndGame(const std::string& titlePicture) {
  engine_.end();
  // A game lost in the pause after a bonus word: the bonus goes, and nothing
  // blinks on under the overlay.
  Lbonus->SetBlink(false);
  Lbonus->hide();
  // An ended game gets no next word: a loss during the pause after a solved
  // word must not turn into a win two seconds later.
  Timer2.setEnabled(false);
  fWygrana1->setAlign(ui::Align::Client);
  fWygrana1->show();
  std::exception_ptr failure;
  {
    const toolkit::WorkingName working(toolkit::storedName(titlePicture), titlePicture);
    try {
      fWygrana1->Gratulacje->loadFromFile(titlePicture);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // The points are shown and the file disguised again even when the picture failed.
  fWygrana1->lpunktos->setCaption(lLPunkt->caption());
  if (failure) std::rethrow_exception(failure);
}

void TfLevel::bindLetter(ui::Label& letter) {
  letter.onMouseMove = [&letter](int, int) {
    gfx::Font f = letter.font();
    f.bold = true;
    letter.setFont(f);
  };
  letter.onMouseDown = [&letter](ui::MouseButton, int, int) {
    gfx::Font f = letter.font();
    f.color = kPending;
    letter.setFont(f);
  };
  // The release reaches the label that took the press, wherever the pointer is.
  letter.onMouseUp = [this](ui::MouseButton, int, int) { Timer1.setEnabled(true); };
}

void TfLevel::KlawiaturkaMouseMove() {
  for (ui::Label* l : letters_) {
    gfx::Font f = l->font();
    f.bold = false;
    l->setFont(f);
  }
}

void TfLevel::Timer1Timer() {
  LoadIMG->hide();
  if (Klawiatura->pressed().visible()) {
    Klawiatura->hovered().show();
    Klawiatura->pressed().hide();
  }
  if (powrot->takePress()) {
    fPpytanko->setAlign(ui::Align::Client);
    fPpytanko->show();
  }
  if (opcje->takePress()) host_.showScreen(toolkit::ScreenHost::Screen::Options);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    ui::Label& l = *letters_[i];
    if (l.font().color != kPending) continue;
    gfx::Font f = l.font();
    f.color = kIdleLetter;
    l.setFont(f);
    if (engine_.ended()) continue;
    GuessLetter(kAlphabet[i].upper);
    l.hide();
  }
}

void TfLevel::KlawTimerTimer() {
  if (keyboardState_ == 1) {
    Klawiaturka->setHeight(kKeyboardPicture);
    Panel1->setHeight(Panel1->height() + kKeyboardStep);
    if (Panel1->height() >= kKeyboardOpen + 1) {
      keyboardState_ = 2;
      KlawTimer.setEnabled(false);
    }
  }
  if (keyboardState_ == 2) {
    Klawiaturka->setHeight(kKeyboardPicture);
    Panel1->setHeight(Panel1->height() - kKeyboardStep);
    if (Panel1->height() <= 0) {
      keyboardState_ = 1;
      KlawTimer.setEnabled(false);
    }
  }
}

void TfLevel::TypedCharacter(unsigned char key) {
  if (key != '|' && LoadIMG->visible()) LoadIMG->hide();
  const Letter* letter = findLetter(key);
  if (!letter || engine_.ended()) return;
  ui::Label& l = letterLabel(letter->upper);
  if (!l.visible()) return;
  GuessLetter(letter->upper);
  l.hide();
}

}  // namespace gameplay
