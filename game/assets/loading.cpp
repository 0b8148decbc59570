/*
 * Loads the game's pictures in ten timed steps behind a small window of progress dots, then hands
 * over to the menu. Start arms the sequence; each tick of Timer1 then runs the step LoadStep
 * names, colours its dot and moves on. The step methods pass file names through loadLooks and load
 * down to picture, which keeps what it has read in loaded_. After step 10, finish applies the
 * configuration, shows the menu, stops the timer and empties that cache.
 */
#include "game/assets/loading.h"

#include <stdexcept>

#include "assetlib/t2lib.h"
#include "game/assets/config_file.h"
#include "game/assets/options_config.h"
#include "game/scores/score_store.h"
#include "game/shell/autorzy.h"
#include "game/shell/menu.h"
#include "game/shell/resources.h"
#include "platform/gfx/picture.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"
#include "platform/ui/application.h"

namespace assets {
namespace {

constexpr gfx::Color kDone = gfx::Color::fromBgr(0xFF8900);
// Prefix of the skin's pictures: picture puts it before a bare file name, and loadLevel cuts its
// 12 characters off the paths in a level's traits.
constexpr const char* kImages = "DATA\\images\\";

}  // namespace

// The timer is set up here, but Timer1Timer ignores its ticks until Start sets LoadActive. The
// menu and the authors' screen are filled step by step later, so both must outlive the loading.
TfLoading::TfLoading(ui::Application& app, shell::TfMenu& menu, shell::TfAutorzy& authors)
    : ui::Form(app, "fLoading"),
      Label1(add<ui::Label>("Label1")),
      Shape11(add<ui::Shape>("Shape11")),
      Timer1(addTimer("Timer1", 1, true)),
      menu_(menu),
      authors_(authors) {
  setCaption("Ładowanie"_cp);
  setColor(gfx::colors::white);
  setBounds(0, 0, 240, 106);
  setConstraints({240, 106, 240, 106});
  centerOnScreen();

  gfx::Font f;
  f.name = "Arial", f.height = -29, f.bold = true;
  Label1.setFont(f);
  Label1.setAutoSize(false);
  Label1.setAlignment(ui::TextAlign::Center);
  Label1.setBounds(0, 16, 240, 34);
  Label1.setCaption("ŁADUJĘ"_cp);
  // dots[k] belongs to step k + 1. At 16 apart and 12 wide, the dots run from 43 to 187 + 12 = 199
  // in the 240 wide window.
  for (int k = 0; k < 10; ++k) {
    auto& dot = add<ui::Shape>("Shape" + std::to_string(k + 1));
    dot.setKind(gfx::ShapeKind::Circle);
    dot.setBounds(43 + 16 * k, 72, 12, 12);
    dots[k] = &dot;
  }
  Shape11.setBounds(clientRect());
  Shape11.setBrush({gfx::colors::white, true});
  Timer1.onTimer = [this] { Timer1Timer(); };
}

void TfLoading::Start() {
  menu_.hide();
  show();
  LoadActive = true;
}

// Runs one step per tick and does nothing outside steps 1 to 10. Step 10 leaves through finish,
// which colours the last dot and reports the failures itself.
void TfLoading::Timer1Timer() {
  if (!LoadActive || LoadStep < 1 || LoadStep > 10) return;
  const int step = LoadStep;
  runStep(step);
  if (step == 10) return finish();
  dots[step - 1]->setBrush({kDone, false});
  // Advanced before the failures are shown, so a tick that comes while the message is open takes
  // the next step instead of repeating this one.
  ++LoadStep;
  reportFailures();
}

// Reads a file at the first request and answers later ones from loaded_. A file that cannot be
// read gives null, and the null is kept too, so it is neither tried nor reported again. The key is
// the name as spelled: "powrÓt.bmp" and "powrót.bmp" are two entries.
std::shared_ptr<const gfx::Bitmap> TfLoading::picture(const std::string& file) {
  auto it = loaded_.find(file);
  if (it != loaded_.end()) return it->second;
  const std::string path = kImages + file;
  std::shared_ptr<const gfx::Bitmap> bitmap;
  try {
    bitmap = std::make_shared<const gfx::Bitmap>(gfx::loadPicture(sys::resolve(path), sys::cp1250::toUtf8(path)));
  } catch (const gfx::PictureError&) {
    failures_.push_back(sys::cp1250::toUtf8(path));
  }
  loaded_.emplace(file, bitmap);
  return bitmap;
}

void TfLoading::load(ui::Image& target, const std::string& file) {
  if (auto p = picture(file)) target.setPicture(std::move(p));
}

void TfLoading::reportFailures() {
  if (failures_.empty()) return;
  std::string text = "Cannot read these pictures of the skin; the game goes on without them:";
  for (const auto& f : failures_) text += "\n" + f;
  // Emptied before the message opens, so a tick during it cannot show the same names again.
  failures_.clear();
  application().showException(text);
}

// Each suffix brings its own space or underscore, as the skin's files differ in that: "ok" and "
// DEACTIV.bmp" give "ok DEACTIV.bmp", "Latwy" and "_activ.bmp" give "Latwy_activ.bmp".
void TfLoading::loadLooks(ui::Image& idle, ui::Image& hovered, ui::Image& pressed, const std::string& base,
                          const char* idleSuffix, const char* hoveredSuffix, const char* pressedSuffix) {
  load(idle, base + idleSuffix);
  load(hovered, base + hoveredSuffix);
  load(pressed, base + pressedSuffix);
}

void TfLoading::loadMenu() {
  auto& m = menu_;
  auto caps = [this](shell::SkinnedButton& b, const std::string& base) {
    loadLooks(b.idle, b.hovered, b.pressed, base, " DEACTIV.bmp", " ACTIV.bmp", " CLICK.bmp");
  };
  caps(m.nowa_gra, "Nowa Gra");
  caps(m.wyniki, "Wyniki");
  caps(m.autorzy, "autorzy");
  caps(m.wyjscie, "wyjscie");
  caps(m.opcje, "opcje");
  load(m.tlo, "Menu.jpg");
}

void TfLoading::loadLevelSelection() {
  auto& p = menu_.fPoziom1;
  loadLooks(p.pLatwy, p.pLatwy_activ, p.pLatwy_click, "Latwy", ".bmp", "_activ.bmp", "_click.bmp");
  loadLooks(p.pSredni, p.pSredni_activ, p.pSredni_click, "Sredni", ".bmp", " activ.bmp", " click.bmp");
  loadLooks(p.pTrudny, p.pTrudny_activ, p.pTrudny_click, "Trudny", ".bmp", " activ.bmp", " click.bmp");
  loadLooks(p.powrot, p.powrot_activ, p.powrot_click, "powrÓt"_cp, ".bmp", " activ.bmp", " click.bmp");
  load(p.tyt, "tytuł_p.bmp"_cp);
  load(p.tlo, "Poziom.jpg");
}

void TfLoading::loadAuthors() {
  load(authors_.tytul, "tytuł.bmp"_cp);
  loadLooks(authors_.ok.idle, authors_.ok.hovered, authors_.ok.pressed, "ok", " DEACTIV.bmp", " ACTIV.bmp",
            " CLICK.bmp");
  load(authors_.tlo, "Autorzy.jpg");
}

// Step 4 fills fLatwy1, step 5 fSredni1 and any other value fTrudny1. The pictures not named by
// the traits are common to the three, so the later steps find them in loaded_.
void TfLoading::loadLevel(int step) {
  auto& m = menu_;
  gameplay::TfLevel& level = step == 4 ? static_cast<gameplay::TfLevel&>(m.fLatwy1)
                             : step == 5 ? static_cast<gameplay::TfLevel&>(m.fSredni1)
                                         : static_cast<gameplay::TfLevel&>(m.fTrudny1);
  const auto& t = level.traits();
  // Turns "DATA\images\x.jpg" into "x.jpg", since picture adds the prefix again. The cut goes by
  // length without comparing the text, and substr throws on a path shorter than the prefix.
  auto file = [](const char* path) { return std::string(path).substr(std::string(kImages).size()); };
  load(level.tlo, file(t.background));
  level.showGallows(0);
  loadLooks(level.Klawiatura, level.Klawiatura_activ, level.Klawiatura_click, "Klawiatura", ".bmp", " activ.bmp",
            " click.bmp");
  load(level.Klawiaturka, "okno.bmp");
  loadLooks(level.powrot, level.powrot_activ, level.powrot_click, "powrót"_cp, ".bmp", " activ.bmp", " click.bmp");
  load(level.opcje_a, file(t.options[1]));
  load(level.opcje_d, file(t.options[0]));
  load(level.opcje_c, file(t.options[2]));
}

void TfLoading::loadScores() {
  auto& w = menu_.fWyniki1;
  load(w.Miejsce, "Miejsce.bmp");
  load(w.Ksywa, "Imie.bmp");
  load(w.Punkty, "punkty.bmp");
  loadLooks(w.sLeft, w.sLeft_activ, w.sLeft_click, "Left", ".bmp", " activ.bmp", " click.bmp");
  loadLooks(w.sRight, w.sRight_activ, w.sRight_click, "Right", ".bmp", " activ.bmp", " click.bmp");
  load(w.pLatwy, "Latwy_w.bmp");
  load(w.pSredni, "Sredni_w.bmp");
  load(w.pTrudny, "Trudny_w.bmp");
  loadLooks(w.powrot, w.powrot_activ, w.powrot_click, "powrót"_cp, ".bmp", " activ.bmp", " click.bmp");
  load(w.tlo, "wyniki.jpg");
}

// The first level's pass reads wygrana.jpg and the following ones share its bitmap; the ok
// pictures are in loaded_ since loadAuthors.
void TfLoading::loadNameEntries() {
  for (gameplay::TfLevel* level : menu_.levels()) {
    auto& e = level->fWygrana1;
    loadLooks(e.ok_deactiv, e.ok_activ, e.ok_click, "ok", " DEACTIV.bmp", " ACTIV.bmp", " CLICK.bmp");
    load(e.tlo, "wygrana.jpg");
  }
}

void TfLoading::loadQuestions() {
  for (gameplay::TfLevel* level : menu_.levels()) {
    auto& q = level->fPpytanko;
    loadLooks(q.tak_deactiv, q.tak_activ, q.tak_click, "tak", " DEACTIV.bmp", " ACTIV.bmp", " CLICK.bmp");
    loadLooks(q.nie_deactiv, q.nie_activ, q.nie_click, "nie", " DEACTIV.bmp", " ACTIV.bmp", " CLICK.bmp");
    loadLooks(q.anuluj_deactiv, q.anuluj_activ, q.anuluj_click, "anuluj", " DEACTIV_p.bmp", " ACTIV_p.bmp",
              " CLICK_p.bmp");
    load(q.tytul, "tytul.bmp");
    load(q.tlo, "pytanko.jpg");
  }
}

void TfLoading::loadOptions() {
  auto& o = menu_.fOptions1;
  load(o.tlo, "Opcje.jpg");
  loadLooks(o.ok_deactiv, o.ok_activ, o.ok_click, "ok", " DEACTIV.bmp", " ACTIV.bmp", " CLICK.bmp");
  loadLooks(o.anuluj_deactiv, o.anuluj_activ, o.anuluj_click, "anuluj", " deactiv.bmp", " activ.bmp",
            " click.bmp");
  loadLooks(o.Right_deactiv, o.Right_activ, o.Right_click, "Right", ".bmp", " activ.bmp", " click.bmp");
  loadLooks(o.Left_deactiv, o.Left_activ, o.Left_click, "Left", ".bmp", " activ.bmp", " click.bmp");
  load(o.Yeach, "Yeach.bmp");
  load(o.Yeach2, "Yeach.bmp");
}

void TfLoading::runStep(int step) {
  switch (step) {
    case 1:
      // Runs before the first picture is read; finish calls _BmpToDje after the last one.
      _DjeToBmp();
      // A failure of the score store is shown and then passed over, so the menu's pictures load
      // all the same.
      try {
        scores::ScoreStore store;
        ScoresKeyFound = store.CreateDefaultTablesIfMissing();
        if (auto damage = store.takeRegistryDamage()) application().showException(damage->message());
      } catch (const std::exception& e) {
        application().showException(e.what());
      }
      return loadMenu();
    case 2: return loadLevelSelection();
    case 3: return loadAuthors();
    case 4:
    case 5:
    case 6: return loadLevel(step);
    case 7: return loadScores();
    case 8: return loadNameEntries();
    case 9: return loadQuestions();
    case 10: return loadOptions();
    default: return;
  }
}

void TfLoading::finish() {
  auto& m = menu_;
  // The configuration as the game starts with it.
  m.ConfigLines = ReadConfigLines(kConfigPath);
  const auto& slots = m.ConfigLines;
  // Starting from what the screen shows, lines that choose no row leave their marker where it is;
  // EffectsOn also keeps its value then.
  OptionsFromConfig shown = shownOptions(m.fOptions1);
  if (const auto row = musicRowOf(slots[0], slots[1], slots[2])) shown.musicRow = *row;
  if (const auto row = effectsRowOf(slots[4])) {
    shown.effectsRow = *row;
    m.EffectsOn = *row == kEffectsOnRow;
  }
  applyToOptions(m.fOptions1, shown);

  hide();
  m.show();
  // Outside Timer1Timer's range, so a tick arriving before the timer is stopped does nothing.
  LoadStep = 11;
  _BmpToDje();
  dots[9]->setBrush({kDone, false});
  Timer1.setEnabled(false);
  LoadActive = false;
  loaded_.clear();
  // Step 10 bypasses the report in Timer1Timer, so its failures are shown here, once the timer is
  // off.
  reportFailures();
}

}  // namespace assets
