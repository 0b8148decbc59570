#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/toolkit/media_host.h"
#include "game/toolkit/picture_loader.h"
#include "platform/gfx/picture_prefetch.h"
#include "platform/ui/control.h"

namespace gameplay {
class TfLevel;
}
namespace assets {
class TfOptions;
}
namespace scores {
class TfWyniki;
}

namespace shell {
class TfPoziom;
}

namespace toolkit {

// The area the hosted screens fill while the main window has its normal size
// (564 x 443, less the title bar and the border lines).
inline constexpr gfx::Size kNormalScreenArea{562, 418};

// What the screens share through the main window: the state every screen
// may read or write, the screens it hosts and the way to the media. Screens
// hold this, not the main window itself.
class ScreenHost {
 public:
  // The screens the main window hosts that other screens open and close.
  enum class Screen { LevelSelection, Options, Scores };

  // The level being played: 1 easy, 2 medium, 3 hard; 0 before the first game.
  int CurrentLevel = 0;
  // The configuration's lines as read at start: slots 0-4 lines 1-5, slot 6 the track.
  std::array<std::string, 7> ConfigLines;
  // Pictures the windows made before the loading could not load themselves:
  // no box may open while the windows are still being made, so the loading
  // reports them with its own.
  std::vector<std::string> CreationFailures;

  // Places a control in the middle of the main window's current size.
  virtual void CenterOnMenu(ui::Control& control) = 0;

  // Opening a screen stretches it over the main window and shows it; closing hides it.
  virtual void showScreen(Screen screen) = 0;
  virtual void hideScreen(Screen screen) = 0;

  // The hosted screens, created with the main window.
  virtual std::array<gameplay::TfLevel*, 3> levels() = 0;
  // The level screen of CurrentLevel; null before the first game.
  gameplay::TfLevel* currentLevelScreen() {
    return CurrentLevel >= 1 && CurrentLevel <= 3 ? levels()[CurrentLevel - 1] : nullptr;
  }
  // The same screen as the overlays that leave it see it: a control to hide.
  virtual ui::Control* currentLevelControl() = 0;
  virtual shell::TfPoziom& levelSelection() = 0;
  virtual scores::TfWyniki& scoreScreen() = 0;
  virtual assets::TfOptions& options() = 0;

  // The music, the interface sounds and the intro.
  virtual MediaHost& media() = 0;

  // The main window as a window: the loading window hides it and shows it again.
  virtual ui::Control& mainWindow() = 0;
  // The main window's own skin pictures, the loading window's first step.
  virtual void LoadPictures(PictureLoader& loader) = 0;
  // Decodes the skin pictures on a second core while the loading window asks
  // for them one by one.
  virtual gfx::PicturePrefetch& picturePrefetch() = 0;

 protected:
  ~ScreenHost() = default;
};

}  // namespace toolkit
