#include "game/scores/wygrana.h"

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

TfWygrana::TfWygrana(ui::Control* parent, std::string name, int level)
    : ui::Frame(parent, std::move(name)),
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
      Timer1(addTimer("Timer1", 50, false)) {
  setBounds(0, 0, 515, 326);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  shell::installGameCursor(application().screen());
}

}  // namespace scores
