#include "game/gameplay/ppytanko.h"

#include "game/gameplay/level_screen.h"
#include "game/toolkit/controls.h"

namespace gameplay {
namespace {

using toolkit::ButtonNames;
using toolkit::ButtonPlace;

}  // namespace

// The answers' hovered and pressed looks lie two pixels left of the idle look
// and are a little wider, so a button seems to grow. Sizes are the pictures'.
TfPpytanko::TfPpytanko(ui::Control* parent, toolkit::ScreenHost& host, std::string name)
    : SkinnedScreen(host, {}, parent, std::move(name)) {
  // The question shows over a whole level screen. Its controls are placed for
  // the size it has in the main window at its normal size, and keep their
  // places on the card of the stretched background when the window is filled.
  setBounds(0, 0, kNormalWidth, kNormalHeight);
  addBackground();
  constexpr ui::Anchors kOnCard = toolkit::anchors::None;
  tytul = &toolkit::skinPicture(*this, "tytul", {57, 112, 340, 64}, kOnCard);
  tak = &addButton(ButtonNames::suffixed("tak"), ButtonPlace::of({79, 192, 49, 26}, {77, 192, 52, 26}, kOnCard));
  nie = &addButton(ButtonNames::suffixed("nie"), ButtonPlace::of({195, 192, 59, 28}, {193, 192, 62, 28}, kOnCard));
  anuluj = &addButton(ButtonNames::suffixed("anuluj"),
                      ButtonPlace::of({316, 192, 80, 28}, {314, 192, 84, 28}, kOnCard));
  for (toolkit::SkinnedButton* b : {tak, nie, anuluj}) {
    // Every answer's release also marks the question as answered.
    b->hovered().onMouseUp = [this](ui::MouseButton button, int, int) {
      if (button == ui::MouseButton::Left) Answered = true;
    };
  }
  setBounds(0, 0, 455, 355);
}

void TfPpytanko::LoadPictures(toolkit::PictureLoader& loader) {
  loader.loadLooks(*tak, "tak", toolkit::kCapitalLooks);
  loader.loadLooks(*nie, "nie", toolkit::kCapitalLooks);
  loader.loadLooks(*anuluj, "anuluj", {" DEACTIV_p.bmp", " ACTIV_p.bmp", " CLICK_p.bmp"});
  loader.load(*tytul, "tytul.bmp");
  loader.load(*tlo, "pytanko.jpg");
}

// The timer runs on after the first answer; the pressed look stays until the
// pointer next crosses the background, and Answered keeps it from acting twice.
void TfPpytanko::Timer1Timer() {
  TfLevel* screen = host_.currentLevelScreen();
  if (!screen) return;
  if (tak->pressed().visible() && Answered) {
    Answered = false;
    hide();
    screen->EndGame(screen->traits().lostTitle);
  }
  if (nie->pressed().visible() && Answered) {
    Answered = false;
    screen->hide();
    hide();
    host_.showScreen(toolkit::ScreenHost::Screen::LevelSelection);
  }
  if (anuluj->pressed().visible() && Answered) {
    Answered = false;
    hide();
  }
}

}  // namespace gameplay
