#include "game/scores/wygrana.h"

#include "game/scores/score_store.h"
#include "game/shell/menu.h"

#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace scores {
namespace {

constexpr ui::Anchors kTop{false, true, false, false};
constexpr ui::Anchors kBottom{false, false, false, true};

ui::Image& picture(ui::Control& parent, const char* name, ui::Rect r, ui::Anchors a, bool visible = true) {
  auto& i = parent.add<ui::Image>(name);
  i.setBounds(r);
  i.setAnchors(a);
  i.setAutoSize(true);
  i.setTransparent(true);
  i.setVisible(visible);
  return i;
}

// White bold Arial, 19 pixels high; the labels take the size of their text.
ui::Label& label(ui::Control& parent, const char* name, ui::Point at, std::string caption) {
  auto& l = parent.add<ui::Label>(name);
  l.setBounds(at.x, at.y, 0, 0);
  l.setAnchors(kBottom);
  l.setTransparent(true);
  gfx::Font f;
  f.name = "Arial", f.height = 19, f.bold = true, f.color = gfx::colors::white;
  l.setFont(f);
  l.setCaption(std::move(caption));
  return l;
}

ui::Edit& nameField(ui::Control& parent) {
  auto& e = parent.add<ui::Edit>("eWpis");
  e.setBounds(191, 254, 121, 24);
  e.setAnchors(kBottom);
  e.setMaxLength(TfWygrana::kMaxNameLength);
  return e;
}

}  // namespace

TfWygrana::TfWygrana(ui::Control* parent, shell::TfMenu& menu, int level)
    : ui::Frame(parent, "fWygrana1"),
      tlo(add<ui::Image>("tlo")),
      // The title's design size is that of the title pictures, centred on the frame.
      Gratulacje(picture(*this, "Gratulacje", {47, 16, 420, 110}, kTop)),
      lPunkty(label(*this, "lPunkty", {347, 222}, "Punkty")),
      lpunktos(label(*this, "lpunktos", {367, 254}, "")),
      lImie(label(*this, "lImie", {191, 222}, level == 1 ? ("Imię"_cp).str() : ("Imię, Ksywka"_cp).str())),
      eWpis(nameField(*this)),
      ok_deactiv(picture(*this, "ok_deactiv", {231, 294, 53, 24}, kBottom)),
      ok_activ(picture(*this, "ok_activ", {229, 294, 55, 24}, kBottom, false)),
      ok_click(picture(*this, "ok_click", {229, 294, 55, 24}, kBottom, false)),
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
