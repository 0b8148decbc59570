#include "game/gameplay/ppytanko.h"

#include "game/shell/controls.h"
#include "game/shell/menu.h"

#include "game/shell/resources.h"
#include "platform/ui/application.h"

namespace gameplay {
namespace {

namespace anchors = shell::anchors;
using shell::skinPicture;

}  // namespace

// The answers' hovered and pressed looks lie two pixels left of the idle look
// and are a little wider, so a button seems to grow. Sizes are the pictures'.
TfPpytanko::TfPpytanko(ui::Control* parent, shell::TfMenu& menu, std::string name)
    : ui::Frame(parent, std::move(name)),
      tlo(add<ui::Image>("tlo")),
      tytul(skinPicture(*this, "tytul", {57, 112, 340, 64})),
      tak_deactiv(skinPicture(*this, "tak_deactiv", {79, 192, 49, 26})),
      tak_activ(skinPicture(*this, "tak_activ", {77, 192, 52, 26}, anchors::TopLeft, false)),
      tak_click(skinPicture(*this, "tak_click", {77, 192, 52, 26}, anchors::TopLeft, false)),
      nie_deactiv(skinPicture(*this, "nie_deactiv", {195, 192, 59, 28})),
      nie_activ(skinPicture(*this, "nie_activ", {193, 192, 62, 28}, anchors::TopLeft, false)),
      nie_click(skinPicture(*this, "nie_click", {193, 192, 62, 28}, anchors::TopLeft, false)),
      anuluj_deactiv(skinPicture(*this, "anuluj_deactiv", {316, 192, 80, 28})),
      anuluj_activ(skinPicture(*this, "anuluj_activ", {314, 192, 84, 28}, anchors::TopLeft, false)),
      anuluj_click(skinPicture(*this, "anuluj_click", {314, 192, 84, 28}, anchors::TopLeft, false)),
      Timer1(addTimer("Timer1", 50, false)),
      menu_(menu),
      buttons_(Timer1, [&menu](const std::string& path) { menu.PlayEffect(path); }) {
  setBounds(0, 0, 455, 355);
  tlo.setAlign(ui::Align::Client);
  tlo.setStretch(true);
  for (auto* b : {&buttons_.add(tak_deactiv, tak_activ, tak_click), &buttons_.add(nie_deactiv, nie_activ, nie_click),
                  &buttons_.add(anuluj_deactiv, anuluj_activ, anuluj_click)}) {
    // Every answer's release also marks the question as answered.
    b->hovered.onMouseUp = [this](ui::MouseButton button, int, int) {
      if (button == ui::MouseButton::Left) Answered = true;
    };
  }
  buttons_.bindBackground(tlo);
  Timer1.onTimer = [this] { Timer1Timer(); };
  shell::installGameCursor(application().screen());
}

// The timer runs on after the first answer; the pressed look stays until the
// pointer next crosses the background, and Answered keeps it from acting twice.
void TfPpytanko::Timer1Timer() {
  const int level = menu_.CurrentLevel;
  if (level < 1 || level > 3) return;
  TfLevel& screen = *menu_.levels()[level - 1];
  if (tak_click.visible() && Answered) {
    Answered = false;
    hide();
    screen.EndGame(screen.traits().lostTitle);
  }
  if (nie_click.visible() && Answered) {
    Answered = false;
    screen.hide();
    hide();
    menu_.fPoziom1.show();
  }
  if (anuluj_click.visible() && Answered) {
    Answered = false;
    hide();
  }
}

}  // namespace gameplay
