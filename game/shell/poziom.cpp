#include "game/shell/poziom.h"

#include <array>

#include "game/assets/options.h"
#include "game/gameplay/level_screen.h"
#include "game/toolkit/controls.h"
#include "game/toolkit/frames.h"
#include "platform/sys/cp1250.h"

namespace shell {

TfPoziom::TfPoziom(ui::Control* parent, ScreenHost& host) : SkinnedScreen(host, {}, parent, "fPoziom1") {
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
  tlo->setFrameEdges(keptFrame(skin::frames::kLevelSelection));
  // Within the frame the picture covers, so the pencil drawing keeps its
  // shape; the word under it needs more room below than the paper above.
  tlo->setCover(kNormalScreenArea, 0.75);
  tyt = &skinPicture(*this, "tyt", {-27, 8, 407, 38}, anchors::Top);
  pLatwy = &addButton(ButtonNames::bare("pLatwy"), ButtonPlace::of({156, 72, 78, 25}, {154, 72, 83, 25}, anchors::Top));
  pSredni =
      &addButton(ButtonNames::bare("pSredni"), ButtonPlace::of({155, 112, 81, 27}, {152, 112, 87, 27}, anchors::Top));
  pTrudny =
      &addButton(ButtonNames::bare("pTrudny"), ButtonPlace::of({151, 160, 88, 25}, {148, 160, 94, 25}, anchors::Top));
  powrot = &addButton(ButtonNames::bare("powrot"),
                      ButtonPlace::of({147, 254, 93, 25}, {144, 254, 99, 25}, anchors::Bottom));
}

void TfPoziom::LoadPictures(PictureLoader& loader) {
  loader.loadLooks(*pLatwy, "Latwy", {".bmp", "_activ.bmp", "_click.bmp"});
  loader.loadLooks(*pSredni, "Sredni", kSmallLooks);
  loader.loadLooks(*pTrudny, "Trudny", kSmallLooks);
  loader.loadLooks(*powrot, "powrÓt"_cp, kSmallLooks);
  loader.load(*tyt, "tytuł_p.bmp"_cp);
  loader.load(*tlo, "Poziom.jpg");
}

void TfPoziom::Timer1Timer() {
  // Every level start reads the configuration again.
  const auto levels = host_.levels();
  const std::array<SkinnedButton*, 3> buttons{pLatwy, pSredni, pTrudny};
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (buttons[i]->takePress()) {
      host_.options().ShowConfigFile();
      levels[i]->StartGame();
    }
  if (powrot->takePress()) hide();
}

}  // namespace shell
