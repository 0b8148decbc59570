#pragma once
#include <array>
#include <string>

#include "game/assets/options.h"
#include "game/gameplay/latwy.h"
#include "game/gameplay/sredni.h"
#include "game/gameplay/trudny.h"
#include "game/scores/wyniki.h"
#include "game/shell/poziom.h"
#include "game/shell/skinned_button.h"
#include "platform/media/player.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace assets {
class TfLoading;
}

namespace shell {

// The main window: the menu itself, its own title bar, and the host of every
// other screen as an embedded frame.
class TfMenu : public ui::Form {
  // Declared first: the sound device outlives the players and the buttons' group is ready for them.
  media::AudioDevice audio_;
  ButtonGroup buttons_;

 public:
  static constexpr int kMinWidth = 564;
  static constexpr int kMinHeight = 443;

  explicit TfMenu(ui::Application& app);

  // Plays one interface sound while effects are on; each sound cuts off the previous one.
  void PlayEffect(const std::string& path);
  void ResetMenuButtons() { buttons_.backgroundMove(); }
  void Timer1Timer();
  void tloMouseMove() { ResetMenuButtons(); }
  // Reads DATA\Config.cfg again and sets the options screen's controls from it.
  void ReadConfigIntoOptions();

  // The three level screens: easy, medium, hard.
  std::array<gameplay::TfLevel*, 3> levels() { return {&fLatwy1, &fSredni1, &fTrudny1}; }

  // Places a control in the middle of the main window's current size.
  void CenterOnMenu(ui::Control& control);

  void FormCreate();
  void FormCanResize(int& newWidth, int& newHeight, bool& resize);
  void FormClose();
  void FormKeyPress(char& key);
  void PasekTytuluMouseDown();
  void PasekTytuluDblClick();
  void maxClick();
  void minClick();
  void WczytajkaTimer();

  // The windows created after this one, shown from the menu.
  ui::Form* fAutorzy = nullptr;
  ui::Form* Wyjsciok = nullptr;
  assets::TfLoading* fLoading = nullptr;

  // State the other screens share through the main window.
  bool EffectsOn = false;
  int CurrentLevel = 0;
  int SavedMode = 0, SavedTrack = 0, SavedEffects = 0;
  // The configuration's lines as read at start: slots 0-4 lines 1-5, slot 6 the track.
  std::array<std::string, 7> ConfigLines;
  bool TitleBarMaximized = false;
  bool MaxButtonMaximized = false;

  ui::Label& LoadIMG;
  ui::Image& tlo;
  SkinnedButton nowa_gra, wyniki, opcje, autorzy, wyjscie;
  ui::Image& PasekTytulu;
  ui::Label& NazwaProgramu;
  ui::Shape& LewaLinia;
  ui::Shape& PrawaLinia;
  ui::Shape& DolnaLinia;
  ui::Image& max;
  ui::Image& min;
  gameplay::TfLatwy& fLatwy1;
  TfPoziom& fPoziom1;
  gameplay::TfSredni& fSredni1;
  gameplay::TfTrudny& fTrudny1;
  assets::TfOptions& fOptions1;
  media::Player Efekty;
  media::Player MusicPlay;
  scores::TfWyniki& fWyniki1;
  ui::Panel& VideoPanel;
  ui::Timer& Timer1;
  ui::Timer& Music;
  ui::Timer& Wczytajka;
  ui::Timer& VideoTimer;

 private:
  // Lets the sound device rest a few seconds after the last interface sound.
  ui::Timer& soundRest_;
  SkinnedButton& button(const char* name, ui::Rect idle, ui::Rect hovered, ui::Rect pressed, bool bottom = false);
  void toggleFill(bool& filled);
  void takeOptionsSnapshot();
};

}  // namespace shell
