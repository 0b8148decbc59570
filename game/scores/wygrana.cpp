#include "game/scores/wygrana.h"

#include "game/shell/resources.h"
#include "platform/sys/cp1250.h"
#include "platform/ui/application.h"

namespace scores {
namespace {

gfx::Font whiteBold19() {
  gfx::Font f;
  f.name = "Arial", f.height = 19, f.bold = true, f.color = gfx::colors::white;
  return f;
}

template <class T>
T& placed(ui::Control& parent, const char* name, ui::Rect r, ui::Anchors a) {
  T& c = parent.add<T>(name);
  c.setBounds(r);
  c.setAnchors(a);
  return c;
}

constexpr ui::Anchors kBottom{false, false, false, true};
constexpr ui::Anchors kTop{false, true, false, false};

}  // namespace

TfWygrana::TfWygrana(ui::Control* parent, std::string name, int level)
    : ui::Frame(parent, std::move(name)),
      tlo(add<ui::Image>("tlo")),
      Gratulacje(placed<ui::Image>(*this, "Gratulacje", {40, 16, 435, 120}, kTop)),
      lPunkty(placed<ui::Label>(*this, "lPunkty", {347, 222, 60, 22}, kBottom)),
      lpunktos(placed<ui::Label>(*this, "lpunktos", {367, 254, 30, 22}, kBottom)),
      lImie(placed<ui::Label>(*this, "lImie", {191, 222, 60, 22}, kBottom)),
      eWpis(placed<ui::Edit>(*this, "eWpis", {191, 254, 121, 24}, kBottom)),
      ok_deactiv(placed<ui::Image>(*this, "ok_deactiv", {231, 294, 53, 24}, kBottom)),
      ok_activ(placed<ui::Image>(*this, "ok_activ", {229, 294, 57, 24}, kBottom)),
      ok_click(placed<ui::Image>(*this, "ok_click", {229, 294, 57, 24}, kBottom)),
      Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 515, 326);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  Gratulacje.setAutoSize(true);
  Gratulacje.setTransparent(true);
  for (ui::Label* l : {&lPunkty, &lpunktos, &lImie}) {
    l->setFont(whiteBold19());
    l->setTransparent(true);
  }
  lPunkty.setCaption("Punkty");
  lImie.setCaption(level == 1 ? ("Imię"_cp).str() : ("Imię, Ksywka"_cp).str());
  eWpis.setMaxLength(20);
  for (ui::Image* i : {&ok_deactiv, &ok_activ, &ok_click}) i->setTransparent(true), i->setAutoSize(true);
  ok_activ.hide();
  ok_click.hide();
  shell::installGameCursor(application().screen());
}

}  // namespace scores
