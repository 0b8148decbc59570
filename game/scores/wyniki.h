#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace scores {

class TDelWynik;

// The high-score screen: one level's six best results, arrows between the
// levels, the back button and the "Skasuj wyniki" text. The level shown is
// whichever of the title pictures pLatwy, pSredni, pTrudny is visible.
class TfWyniki : public toolkit::SkinnedScreen<ui::Frame> {
 public:
  static constexpr int kRows = 6;

  TfWyniki(ui::Control* parent, toolkit::ScreenHost& host);

  // The menu's opening: the easy table, the left arrow gone, the right one
  // offered. The screen opens also when the table cannot be read, showing
  // what could be read, so the player can still see and reset it; the
  // failure is reported after.
  void Open();
  // Fills the twelve row labels from one level's table, each text as stored.
  // A value that cannot be read is thrown after the labels read before it
  // have their new texts; the later ones keep theirs.
  void LoadTable(std::string_view keyPath);
  // Hidden by any way out, the screen takes the reset dialog with it.
  void setVisible(bool v) override;
  void tloMouseMove() override;
  void Timer1Timer() override;
  void LoadPictures(toolkit::PictureLoader& loader) override;
  void resized(ui::Size oldSize) override;

  // The reset dialog "Skasuj wyniki" opens, made after the main window.
  TDelWynik* DelWynik = nullptr;

  // In creation order. The chalk frame and table rules lie under the rest.
  ui::Image* RamkaPoziomu = nullptr;
  ui::Image* Tabela = nullptr;
  ui::Image* pLatwy = nullptr;
  ui::Image* pSredni = nullptr;
  ui::Image* pTrudny = nullptr;
  toolkit::SkinnedButton* sLeft = nullptr;
  toolkit::SkinnedButton* sRight = nullptr;
  ui::Image* Miejsce = nullptr;
  ui::Image* Ksywa = nullptr;
  ui::Image* Punkty = nullptr;
  // Index k is place k + 1: the controls "Label1"…"Label6" (the "1." … "6."),
  // "lKsywa_1"…"lKsywa_6" and "lPunkt_1"…"lPunkt_6".
  std::array<ui::Label*, kRows> lMiejsce{};
  std::array<ui::Label*, kRows> lKsywa{};
  std::array<ui::Label*, kRows> lPunkt{};
  toolkit::SkinnedButton* powrot = nullptr;
  ui::Label* Del_Scr = nullptr;

  // Which arrows are offered; the screen starts at the easy level.
  bool LeftArrowOn = false;
  bool RightArrowOn = true;

 private:
  // A press of one arrow (`step` -1 left, +1 right): the next level's title
  // shown, the arrow put away at the last level and the other one offered
  // again; the level's table key, or empty at the end already.
  std::string_view stepTables(toolkit::SkinnedButton& toward, toolkit::SkinnedButton& back, bool& towardOn, bool& backOn,
                              int step);
  void addRows(int from, int to);
  void placeChalk();
};

}  // namespace scores
