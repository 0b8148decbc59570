#include "game/scores/wygrana.h"

#include "game/scores/score_store.h"
#include "game/shell/menu.h"

#include "game/shell/controls.h"
#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace scores {
namespace {

namespace anchors = shell::anchors;
using shell::skinPicture;

// White bold Arial, 19 pixels high; the labels take the size of their text.
ui::Label& label(ui::Control& parent, const char* name, ui::Point at, std::string caption) {
  return shell::captionLabel(parent, name, at, std::move(caption),
                             shell::makeFont("Arial", 19, true, gfx::colors::white), anchors::Bottom);
}

ui::Edit& nameField(ui::Control& parent) {
  auto& e = parent.add<ui::Edit>("eWpis");
  e.setBounds(191, 254, 121, 24);
  e.setAnchors(anchors::Bottom);
  e.setMaxLength(TfWygrana::kMaxNameLength);
  return e;
}

}  // namespace

TfWygrana::TfWygrana(ui::Control* parent, shell::TfMenu& menu, int level)
    : ui::Frame(parent, "fWygrana1"),
      tlo(add<ui::Image>("tlo")),
      // The title's design size is that of the title pictures, centred on the frame.
      Gratulacje(skinPicture(*this, "Gratulacje", {47, 16, 420, 110}, anchors::Top)),
      lPunkty(label(*this, "lPunkty", {347, 222}, "Punkty")),
      lpunktos(label(*this, "lpunktos", {367, 254}, "")),
      lImie(label(*this, "lImie", {191, 222}, level == 1 ? ("Imię"_cp).str() : ("Imię, Ksywka"_cp).str())),
      eWpis(nameField(*this)),
      ok_deactiv(skinPicture(*this, "ok_deactiv", {231, 294, 53, 24}, anchors::Bottom)),
      ok_activ(skinPicture(*this, "ok_activ", {229, 294, 55, 24}, anchors::Bottom, false)),
      ok_click(skinPicture(*this, "ok_click", {229, 294, 55, 24}, anchors::Bottom, false)),
      Timer1(addTimer("Timer1", 50, false)),
      menu_(menu),
      buttons_(Timer1, [&menu](const std::string& path) { menu.PlayEffect(path); }) {
  setBounds(0, 0, 515, 326);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  ok_ = &buttons_.add(ok_deactiv, ok_activ, ok_click);
  buttons_.bindBackground(tlo);
  Timer1.onTimer = [this] { Timer1Timer(); };
  eWpis.onKeyUp = [this](int& key) { eWpisKeyUp(key); };
  shell::installGameCursor(application().screen());
}

ui::Control* TfWygrana::levelScreen() {
  const int level = menu_.CurrentLevel;
  return level >= 1 && level <= 3 ? menu_.levels()[level - 1] : nullptr;
}

void TfWygrana::Confirm() {
  ui::Control* screen = levelScreen();
  if (!screen) return;
  // An empty name leaves without entering the result. A failure is shown and the overlay stays.
  if (!eWpis.text().empty())
    ScoreStore().InsertScore(kLevelKeys[menu_.CurrentLevel - 1], eWpis.text(), lpunktos.caption());
  screen->hide();
  hide();
}

void TfWygrana::Timer1Timer() {
  if (ok_->takePress()) Confirm();
  Timer1.setEnabled(false);
}

void TfWygrana::eWpisKeyUp(int& key) {
  if (key == 13) return Confirm();
  if (key != 27) return;
  if (ui::Control* screen = levelScreen()) {
    screen->hide();
    hide();
  }
}

}  // namespace scores
