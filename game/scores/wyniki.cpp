#include "game/scores/wyniki.h"

#include "game/scores/score_store.h"
#include "game/shell/menu.h"

#include "game/shell/controls.h"
#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace scores {
namespace {

namespace anchors = shell::anchors;
using shell::makeFont;
using shell::skinPicture;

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

using Cells = std::array<ui::Label*, TfWyniki::kRows>;

// Creates the rows [from, to) of a column into `into`.
Cells cells(ui::Control& parent, const Column& c, int from, int to, Cells into = {}) {
  for (int row = from; row < to; ++row) {
    const std::string place = std::to_string(row + 1);
    auto& l = parent.add<ui::Label>(c.prefix + place);
    l.setAutoSize(false);
    l.setBounds(row < 3 ? c.left : c.laterLeft, 160 + 24 * row, c.width, 16);
    l.setAnchors(c.anchors);
    l.setTransparent(true);
    l.setFont(makeFont("MS Sans Serif", -13, true, c.color));
    if (c.rankCaption)
      l.setCaption(place + ".");
    else
      l.setAlignment(ui::TextAlign::Center);
    into[row] = &l;
  }
  return into;
}

ui::Label& resetText(ui::Control& parent) {
  auto& l = parent.add<ui::Label>("Del_Scr");
  l.setAutoSize(false);
  l.setBounds(40, 217, 111, 24);
  l.setAnchors(anchors::Left);
  l.setTransparent(true);
  l.setFont(makeFont("MS Sans Serif", -19, false, gfx::colors::white));
  l.setAlignment(ui::TextAlign::Center);
  l.setCaption("Skasuj wyniki");
  return l;
}

void setTextColor(ui::Label& label, gfx::Color c) {
  gfx::Font f = label.font();
  f.color = c;
  label.setFont(f);
}

}  // namespace

TfWyniki::TfWyniki(ui::Control* parent, shell::TfMenu& menu)
    : ui::Frame(parent, "fWyniki1"),
      tlo(add<ui::Image>("tlo")),
      pLatwy(skinPicture(*this, "pLatwy", {161, 48, 82, 23}, anchors::Top)),
      pSredni(skinPicture(*this, "pSredni", {155, 42, 95, 24}, anchors::Top, false)),
      pTrudny(skinPicture(*this, "pTrudny", {153, 47, 98, 24}, anchors::Top, false)),
      sLeft(skinPicture(*this, "sLeft", {132, 40, 21, 33}, anchors::Top)),
      sRight(skinPicture(*this, "sRight", {255, 40, 21, 31}, anchors::Top)),
      sLeft_activ(skinPicture(*this, "sLeft_activ", {132, 40, 21, 33}, anchors::Top, false)),
      sLeft_click(skinPicture(*this, "sLeft_click", {132, 40, 21, 33}, anchors::Top, false)),
      sRight_activ(skinPicture(*this, "sRight_activ", {255, 40, 21, 31}, anchors::Top, false)),
      sRight_click(skinPicture(*this, "sRight_click", {255, 40, 21, 31}, anchors::Top, false)),
      // The headings' sizes are those of their pictures.
      Miejsce(skinPicture(*this, "Miejsce", {8, 128, 84, 26}, anchors::TopLeft)),
      Ksywa(skinPicture(*this, "Ksywa", {121, 128, 150, 26}, anchors::Top)),
      Punkty(skinPicture(*this, "Punkty", {337, 128, 74, 26}, anchors::TopRight)),
      lMiejsce(cells(*this, kRanks, 0, 3)),
      lKsywa(cells(*this, kNames, 0, 3)),
      lPunkt(cells(*this, kPoints, 0, 3)),
      powrot(skinPicture(*this, "powrot", {159, 262, 93, 25}, anchors::Bottom)),
      powrot_activ(skinPicture(*this, "powrot_activ", {156, 262, 99, 25}, anchors::Bottom, false)),
      powrot_click(skinPicture(*this, "powrot_click", {156, 262, 99, 25}, anchors::Bottom, false)),
      Del_Scr(resetText(*this)),
      Timer1(addTimer("Timer1", 50, false)),
      menu_(menu),
      back_(Timer1, [&menu](const std::string& path) { menu.PlayEffect(path); }),
      arrows_(Timer1, [](const std::string&) {}) {
  lMiejsce = cells(*this, kRanks, 3, kRows, lMiejsce);
  lKsywa = cells(*this, kNames, 3, kRows, lKsywa);
  lPunkt = cells(*this, kPoints, 3, kRows, lPunkt);
  setBounds(0, 0, 533, 373);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  back_.add(powrot, powrot_activ, powrot_click);
  // The arrows make no sound.
  arrows_.add(sLeft, sLeft_activ, sLeft_click, shell::ButtonGroup::Sounds::None);
  arrows_.add(sRight, sRight_activ, sRight_click, shell::ButtonGroup::Sounds::None);
  // The reset text is a button shown by its colour: yellow hovered, red pressed.
  Del_Scr.onMouseMove = [this](int, int) { setTextColor(Del_Scr, gfx::colors::yellow); };
  Del_Scr.onMouseDown = [this](ui::MouseButton, int, int) { setTextColor(Del_Scr, gfx::colors::red); };
  Del_Scr.onMouseUp = [this](ui::MouseButton, int, int) { Timer1.setEnabled(true); };
  tlo.onMouseMove = [this](int, int) { tloMouseMove(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  shell::installGameCursor(application().screen());
}

void TfWyniki::LoadTable(std::string_view keyPath) {
  const ScoreTable table = ScoreStore().ReadTable(keyPath);
  for (int i = 0; i < kRows; ++i) {
    lKsywa[i]->setCaption(table[i].name);
    lPunkt[i]->setCaption(table[i].points);
  }
}

void TfWyniki::tloMouseMove() {
  back_.backgroundMove();
  setTextColor(Del_Scr, gfx::colors::white);
  arrows_.backgroundMove();
  sLeft.setVisible(LeftArrowOn);
  sRight.setVisible(RightArrowOn);
}

void TfWyniki::Timer1Timer() {
  if (sLeft_click.visible()) {
    if (pSredni.visible()) {
      LoadTable(kLevelKeys[0]);
      pSredni.hide(), pLatwy.show(), sLeft_click.hide();
      LeftArrowOn = false;
    }
    if (pTrudny.visible()) {
      LoadTable(kLevelKeys[1]);
      pTrudny.hide(), pSredni.show(), sRight.show();
      RightArrowOn = true;
      sLeft_click.hide(), sLeft_activ.show();
    }
  }
  if (sRight_click.visible()) {
    if (pSredni.visible()) {
      LoadTable(kLevelKeys[2]);
      pTrudny.show(), pSredni.hide(), sRight_click.hide();
      RightArrowOn = false;
    }
    if (pLatwy.visible()) {
      LoadTable(kLevelKeys[1]);
      pSredni.show(), pLatwy.hide(), sLeft.show();
      LeftArrowOn = true;
      sRight_click.hide(), sRight_activ.show();
    }
  }
  if (powrot_click.visible()) {
    powrot.show(), powrot_click.hide();
    hide();
  }
  Timer1.setEnabled(false);
}

}  // namespace scores
