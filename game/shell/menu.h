#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "game/toolkit/video_panel.h"
#include "game/assets/music.h"
#include "platform/media/player.h"
#include "platform/media/report_once.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace gameplay {
class TfLatwy;
class TfSredni;
class TfTrudny;
}

namespace shell {

class TfLoading;

// The main window: the menu itself, its own title bar, and the host of every
// other screen as an embedded frame.
class TfMenu : public ScreenHost, public SkinnedScreen<ui::Form> {
  // The sound device outlives the players.
  media::AudioDevice audio_;
  // Its thread starts with the window, decoding beside the window's set-up.
  gfx::PicturePrefetch pictures_;
  media::ReportOnce brokenEffects_;

 public:
  static constexpr int kMinWidth = 564;
  static constexpr int kMinHeight = 443;

  explicit TfMenu(ui::Application& app);

  void PlayEffect(const std::string& path) override;
  // Lets the sound device rest once it has been silent for a while.
  void RestSoundLater();
  void ResetMenuButtons() { buttons_.backgroundMove(); }
  void Timer1Timer() override;
  void CenterOnMenu(ui::Control& control) override;
  void showScreen(Screen screen) override;
  void hideScreen(Screen screen) override;
  std::array<gameplay::TfLevel*, 3> levels() override;
  ui::Control* currentLevelControl() override;
  TfPoziom& levelSelection() override { return *fPoziom1; }
  scores::TfWyniki& scoreScreen() override { return *fWyniki1; }
  assets::TfOptions& options() override { return *fOptions1; }
  ui::Control& mainWindow() override { return *this; }
  void LoadPictures(PictureLoader& loader) override;
  gfx::PicturePrefetch& picturePrefetch() override { return pictures_; }
  void StartMusicAndEffects(const std::array<std::string, 7>& slots) override;
  void NextRandomTrack() override;
  void PlaySelectedTrack() override;
  void PlayMusicAgain() override;
  void StopMusic() override;
  void SwitchEffects(bool on) override;

  void PlayRandomTrack() { music_->PlayRandomTrack(); }
  void MusicTimer() { music_->MusicTimer(); }
  void VideoTimerTimer();
  assets::MusicSequencer& music() { return *music_; }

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
  TfLoading* fLoading = nullptr;

  // How many times the intro video has been started, up to 12.
  int IntroStarts = 0;
  bool TitleBarMaximized = false;
  bool MaxButtonMaximized = false;

  // The children, in creation order (later ones lie above earlier ones).
  ui::Label* LoadIMG = nullptr;
  SkinnedButton* nowa_gra = nullptr;
  SkinnedButton* wyniki = nullptr;
  SkinnedButton* opcje = nullptr;
  SkinnedButton* autorzy = nullptr;
  SkinnedButton* wyjscie = nullptr;
  ui::Image* PasekTytulu = nullptr;
  ui::Label* NazwaProgramu = nullptr;
  ui::Shape* LewaLinia = nullptr;
  ui::Shape* PrawaLinia = nullptr;
  ui::Shape* DolnaLinia = nullptr;
  ui::Image* max = nullptr;
  ui::Image* min = nullptr;
  gameplay::TfLatwy* fLatwy1 = nullptr;
  TfPoziom* fPoziom1 = nullptr;
  gameplay::TfSredni* fSredni1 = nullptr;
  gameplay::TfTrudny* fTrudny1 = nullptr;
  assets::TfOptions* fOptions1 = nullptr;
  media::Player Efekty;
  media::Player MusicPlay;
  scores::TfWyniki* fWyniki1 = nullptr;
  shell::VideoPanel* VideoPanel = nullptr;
  ui::Timer& Music;
  ui::Timer& Wczytajka;
  ui::Timer& VideoTimer;

 private:
  // Lets the sound device rest a few seconds after the last interface sound.
  ui::Timer& soundRest_;
  ui::Control& screenOf(Screen screen);
  // The end of the intro: the effects player serves the interface sounds from now on.
  void EndIntro();
  // Shows a media error once a run, so a missing file is not reported on every tick.
  void reportMediaError(const std::string& text);
  bool mediaErrorShown_ = false;
  // The effects switch closed the effects player: an intro still running ends.
  bool effectsClosed_ = false;
  // A file that failed to open while the window was created, shown at the first tick.
  std::string pendingError_;
  static constexpr int kIntroStarts = 12;
  std::unique_ptr<assets::MusicPlayer> musicPlayer_;
  std::unique_ptr<assets::MusicSequencer> music_;
  void toggleFill(bool& filled);
};

}  // namespace shell
