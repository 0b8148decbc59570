#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "game/toolkit/video_panel.h"
#include "game/assets/media_service.h"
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
class TfMenu : public toolkit::ScreenHost, public toolkit::SkinnedScreen<ui::Form> {
 public:
  // The timers first: the media service runs on three of them.
  ui::Timer& Music;
  ui::Timer& Wczytajka;
  ui::Timer& VideoTimer;

 private:
  // Lets the sound device rest a few seconds after the last interface sound.
  ui::Timer& soundRest_;
  assets::MediaService media_;
  // Its thread starts with the window, decoding beside the window's set-up.
  gfx::PicturePrefetch pictures_;

 public:
  static constexpr int kMinWidth = 564;
  static constexpr int kMinHeight = 443;

  explicit TfMenu(ui::Application& app);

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
  void LoadPictures(toolkit::PictureLoader& loader) override;
  gfx::PicturePrefetch& picturePrefetch() override { return pictures_; }
  assets::MediaService& media() override { return media_; }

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

  bool TitleBarMaximized = false;
  bool MaxButtonMaximized = false;

  // The children, in creation order (later ones lie above earlier ones).
  ui::Label* LoadIMG = nullptr;
  toolkit::SkinnedButton* nowa_gra = nullptr;
  toolkit::SkinnedButton* wyniki = nullptr;
  toolkit::SkinnedButton* opcje = nullptr;
  toolkit::SkinnedButton* autorzy = nullptr;
  toolkit::SkinnedButton* wyjscie = nullptr;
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
  scores::TfWyniki* fWyniki1 = nullptr;
  toolkit::VideoPanel* VideoPanel = nullptr;

 private:
  ui::Control& screenOf(Screen screen);
  void toggleFill(bool& filled);
};

}  // namespace shell
