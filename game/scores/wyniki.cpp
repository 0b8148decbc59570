#include "game/scores/wyniki.h"

#include <algorithm>

#include "game/scores/score_store.h"
#include "game/scores/usunwynik.h"
#include "game/toolkit/controls.h"
#include "game/toolkit/frames.h"
#include "platform/sys/cp1250.h"

namespace scores {
namespace {

namespace anchors = toolkit::anchors;
using toolkit::ButtonNames;
using toolkit::ButtonPlace;
using toolkit::makeFont;
using toolkit::skinPicture;

// One column of the table: rows are 24 pixels apart from top 160, 16 high.
struct Column {
  const char* prefix;
  int left, laterLeft;  // places 1–3 and places 4–6
  int width;
  ui::Anchors anchors;
  gfx::Color color;
  bool rankCaption;  // "1." … "6."
};

// The leftmost column (heading and ranks) keeps the default: left and top.
constexpr Column kRanks{"Label", 40, 40, 13, anchors::TopLeft, gfx::colors::red, true};
constexpr Column kNames{"lKsywa_", 129, 129, 161, anchors::Top, gfx::colors::white, false};
constexpr Column kPoints{"lPunkt_", 337, 336, 65, anchors::TopRight, gfx::colors::white, false};

void setTextColor(ui::Label& label, gfx::Color c) {
  gfx::Font f = label.font();
  f.color = c;
  label.setFont(f);
}

}  // namespace

void TfWyniki::addRows(int from, int to) {
  for (const auto& [column, cells] : {std::pair{&kRanks, &lMiejsce}, {&kNames, &lKsywa}, {&kPoints, &lPunkt}}) {
    const Column& c = *column;
    for (int row = from; row < to; ++row) {
      const std::string place = std::to_string(row + 1);
      auto& l = add<ui::Label>(c.prefix + place);
      l.setAutoSize(false);
      l.setBounds(row < 3 ? c.left : c.laterLeft, 160 + 24 * row, c.width, 16);
      l.setAnchors(c.anchors);
      l.setTransparent(true);
      l.setFont(makeFont("MS Sans Serif", -13, true, c.color));
      if (c.rankCaption)
        l.setCaption(place + ".");
      else
        l.setAlignment(ui::TextAlign::Center);
      (*cells)[row] = &l;
    }
  }
}

TfWyniki::TfWyniki(ui::Control* parent, toolkit::ScreenHost& host) : SkinnedScreen(host, {}, parent, "fWyniki1") {
  setBounds(0, 0, 533, 373);
  addBackground();
  // The chalkboard's wooden frame (and the ledge under it) keeps its thickness
  // in a filled window: only the slate between stretches.
  tlo->setFrameEdges(toolkit::keptFrame(skin::frames::kScores));
  // Within the frame the picture covers, so the chalk drawings keep their shape, and the board loses its top rather than the gallows drawn low.
  tlo->setCover(toolkit::kNormalScreenArea, 1.0);
  // Chalk under the level's title and under the table, placed with them.
  RamkaPoziomu = &addUnderlay("RamkaPoziomu", "RamkaPoziomu", {12, 12, 12, 12});
  Tabela = &addUnderlay("Tabela", "TabelaWynikow", {12, 0, 12, 0});
  pLatwy = &skinPicture(*this, "pLatwy", {161, 48, 82, 23}, anchors::Top);
  pSredni = &skinPicture(*this, "pSredni", {155, 42, 95, 24}, anchors::Top, false);
  pTrudny = &skinPicture(*this, "pTrudny", {153, 47, 98, 24}, anchors::Top, false);
  // The arrows make no sound.
  using Sounds = toolkit::ButtonGroup::Sounds;
  sLeft = &addButton(ButtonNames::bare("sLeft"), ButtonPlace::of({132, 40, 21, 33}, {132, 40, 21, 33}, anchors::Top),
                     Sounds::None);
  sRight = &addButton(ButtonNames::bare("sRight"),
                      ButtonPlace::of({255, 40, 21, 31}, {255, 40, 21, 31}, anchors::Top), Sounds::None);
  // The headings' sizes are those of their pictures.
  Miejsce = &skinPicture(*this, "Miejsce", {8, 128, 84, 26}, anchors::TopLeft);
  Ksywa = &skinPicture(*this, "Ksywa", {121, 128, 150, 26}, anchors::Top);
  Punkty = &skinPicture(*this, "Punkty", {337, 128, 74, 26}, anchors::TopRight);
  addRows(0, 3);
  powrot = &addButton(ButtonNames::bare("powrot"),
                      ButtonPlace::of({159, 262, 93, 25}, {156, 262, 99, 25}, anchors::Bottom));

  // The reset text is a button shown by its colour: yellow hovered, red pressed.
  // It stands in the back button's row, right of it, where it covers no place
  // of the table at any size of the window.
  Del_Scr = &add<ui::Label>("Del_Scr");
  Del_Scr->setAutoSize(false);
  Del_Scr->setBounds(300, 262, 111, 24);
  Del_Scr->setAnchors(anchors::Bottom);
  Del_Scr->setTransparent(true);
  // The face standing in for the narrow bitmap MS Sans Serif is wider: at 19
  // pixels the caption would overrun its 111-pixel label and lose its last
  // letter where text is cut at the label's edge. One pixel less fits it.
  Del_Scr->setFont(makeFont("MS Sans Serif", -18, false, gfx::colors::white));
  Del_Scr->setAlignment(ui::TextAlign::Center);
  Del_Scr->setCaption("Skasuj wyniki");
  Del_Scr->onMouseMove = [this](int, int) { setTextColor(*Del_Scr, gfx::colors::yellow); };
  Del_Scr->onMouseDown = [this](ui::MouseButton, int, int) { setTextColor(*Del_Scr, gfx::colors::red); };
  Del_Scr->onMouseUp = [this](ui::MouseButton, int, int) { Timer1.setEnabled(true); };

  addRows(3, kRows);
  placeChalk();
}

void TfWyniki::resized(ui::Size oldSize) {
  SkinnedScreen::resized(oldSize);
  placeChalk();
}

void TfWyniki::placeChalk() {
  if (!lPunkt[kRows - 1]) return;  // still being built
  // The frame takes in both arrows (one may be hidden) and the title between.
  const ui::Rect left = sLeft->idle().bounds(), right = sRight->idle().bounds();
  const int frameTop = std::min(left.top, right.top) - 6;
  RamkaPoziomu->setBounds(left.left - 12, frameTop, right.right() - left.left + 24,
                          std::max(left.bottom(), right.bottom()) + 6 - frameTop);
  // The rules run from the first heading's left to the last one's right, from
  // under the headings to a little under the last row.
  const int top = Miejsce->bounds().bottom();
  Tabela->setBounds(Miejsce->left(), top, Punkty->bounds().right() - Miejsce->left(),
                    lMiejsce[kRows - 1]->bounds().bottom() + 8 - top);
}

void TfWyniki::LoadPictures(toolkit::PictureLoader& loader) {
  loader.load(*Miejsce, "Miejsce.bmp");
  loader.load(*Ksywa, "Imie.bmp");
  loader.load(*Punkty, "punkty.bmp");
  loader.loadLooks(*sLeft, "Left", toolkit::kSmallLooks);
  loader.loadLooks(*sRight, "Right", toolkit::kSmallLooks);
  loader.load(*pLatwy, "Latwy_w.bmp");
  loader.load(*pSredni, "Sredni_w.bmp");
  loader.load(*pTrudny, "Trudny_w.bmp");
  loader.loadLooks(*powrot, "powrót"_cp, toolkit::kSmallLooks);
  loader.load(*tlo, "wyniki.jpg");
}

void TfWyniki::Open() {
  for (int i = 0; i < kRows; ++i) lMiejsce[i]->setCaption(std::to_string(i + 1) + ".");
  Del_Scr->setCaption("Skasuj wyniki");
  pLatwy->show(), pSredni->hide(), pTrudny->hide();
  sLeft->pressed().hide();
  LeftArrowOn = false, RightArrowOn = true;
  sLeft->idle().hide(), sRight->idle().show();
  host_.showScreen(toolkit::ScreenHost::Screen::Scores);
  LoadTable(kLevelKeys[0]);
}

void TfWyniki::LoadTable(std::string_view keyPath) {
  ScoreTable table;
  for (int i = 0; i < kRows; ++i) table[i] = {lKsywa[i]->caption(), lPunkt[i]->caption()};
  // The labels show what was read, also when a value fails.
  struct Show {
    TfWyniki& screen;
    const ScoreTable& table;
    ~Show() {
      for (int i = 0; i < kRows; ++i) {
        screen.lKsywa[i]->setCaption(table[i].name);
        screen.lPunkt[i]->setCaption(table[i].points);
      }
    }
  } show{*this, table};
  ScoreStore().ReadTableInto(keyPath, table);
}

void TfWyniki::tloMouseMove() {
  buttons_.backgroundMove();
  setTextColor(*Del_Scr, gfx::colors::white);
  sLeft->idle().setVisible(LeftArrowOn);
  sRight->idle().setVisible(RightArrowOn);
}

void TfWyniki::setVisible(bool v) {
  if (!v && DelWynik) DelWynik->Dismiss();
  SkinnedScreen::setVisible(v);
}

std::string_view TfWyniki::stepTables(toolkit::SkinnedButton& toward, toolkit::SkinnedButton& back, bool& towardOn,
                                      bool& backOn, int step) {
  const std::array<ui::Image*, 3> titles{pLatwy, pSredni, pTrudny};
  std::size_t at = 0;
  while (at < titles.size() && !titles[at]->visible()) ++at;
  if (at == titles.size() || (step < 0 && at == 0) || (step > 0 && at + 1 == titles.size())) return {};
  const std::size_t to = step < 0 ? at - 1 : at + 1;
  titles[at]->hide();
  titles[to]->show();
  toward.pressed().hide();
  if (to == 0 || to + 1 == titles.size()) {
    towardOn = false;  // no further that way
  } else {
    toward.hovered().show();
    back.idle().show();
    backOn = true;
  }
  return kLevelKeys[to];
}

void TfWyniki::Timer1Timer() {
  // The looks change before the table is read: a table that cannot be read
  // is reported once, over the level it belongs to (the timer, single-shot,
  // is off already, so the report's loop does not tick it again).
  std::string_view table;
  if (sLeft->pressed().visible()) table = stepTables(*sLeft, *sRight, LeftArrowOn, RightArrowOn, -1);
  if (sRight->pressed().visible())
    if (const auto t = stepTables(*sRight, *sLeft, RightArrowOn, LeftArrowOn, +1); !t.empty()) table = t;
  if (powrot->takePress()) hide();
  // Not once the screen has gone: the dialog asks about the table it shows.
  if (Del_Scr->font().color == gfx::colors::yellow && DelWynik && visible()) DelWynik->Open();
  if (!table.empty()) LoadTable(table);
}

}  // namespace scores
