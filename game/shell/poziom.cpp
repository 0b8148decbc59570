#include "game/shell/poziom.h"

#include <array>

#include "game/assets/options.h"
#include "game/gameplay/level_screen.h"
#include "game/toolkit/controls.h"
#include "game/toolkit/frames.h"
#include "platform/sys/cp1250.h"

namespace shell {

TfPoziom::TfPoziom(ui::Control* parent, toolkit::ScreenHost& host) : SkinnedScreen(host, {}, parent, "fPoziom1") {
  setBounds(0, 0, 525, 296);
  setColor(gfx::colors::white);

  // Under the background: it shows only while the background has no picture.
  LoadIMG = &add<ui::Label>("LoadIMG");
  gfx::Font f;
  f.name = "Arial", f.height = -32;
  LoadIMG->setFont(f);
  LoadIMG->setColor(gfx::colors::white);
  LoadIMG->setCaption("Wczytywanie...");
  // Sized by its caption, as labels are: the 211 pixels it was laid out with
  // are 2 short of the caption in the Arial this game draws with, and text
  // beyond a label's edge is cut off on Windows.
  LoadIMG->setBounds(96, 104, 211, 36);

  addBackground();
  // The wooden frame round the picture keeps its thickness in a filled window;
  // only what lies within it stretches.
  tlo->setFrameEdges(toolkit::keptFrame(skin::frames::kLevelSelection));
  // Within the frame the picture covers, so the pencil drawing keeps its
  // shape; the word under it needs more room below than the paper above.
  tlo->setCover(toolkit::kNormalScreenArea, 0.75);
  tyt = &toolkit::skinPicture(*this, "tyt", {-27, 8, 407, 38}, toolkit::anchors::Top);
  pLatwy = &addButton(toolkit::ButtonNames::bare("pLatwy"), toolkit::ButtonPlace::of({156, 72, 78, 25}, {154, 72, 83, 25}, toolkit::anchors::Top));
  pSredni =
      &addButton(toolkit::ButtonNames::bare("pSredni"), toolkit::ButtonPlace::of({155, 112, 81, 27}, {152, 112, 87, 27}, toolkit::anchors::Top));
  pTrudny =
      &addButton(toolkit::ButtonNames::bare("pTrudny"), toolkit::ButtonPlace::of({151, 160, 88, 25}, {148, 160, 94, 25}, toolkit::anchors::Top));
  powrot = &addButton(toolkit::ButtonNames::bare("powrot"),
                      toolkit::ButtonPlace::of({147, 254, 93, 25}, {144, 254, 99, 25}, toolkit::anchors::Bottom));
}

void TfPoziom::LoadPictures(toolkit::PictureLoader& loader) {
  loader.loadLooks(*pLatwy, "Latwy", {".bmp", "_activ.bmp", "_click.bmp"});
  loader.loadLooks(*pSredni, "Sredni", toolkit::kSmallLooks);
  loader.loadLooks(*pTrudny, "Trudny", toolkit::kSmallLooks);
  loader.loadLooks(*powrot, "powrÓt"_cp, toolkit::kSmallLooks);
  loader.load(*tyt, "tytuł_p.bmp"_cp);
  loader.load(*tlo, "Poziom.jpg");
}

void TfPoziom::Timer1Timer() {
  // Every level start reads the configuration again.
  const auto levels = host_.levels();
  const std::array<toolkit::SkinnedButton*, 3> buttons{pLatwy, pSredni, pTrudny};
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (buttons[i]->takePress()) {
      host_.options().ShowConfigFile();
      levels[i]->StartGame();
    }
  if (powrot->takePress()) hide();
}

}  // namespace shell
