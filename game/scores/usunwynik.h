#pragma once
#include <string_view>

#include "game/toolkit/dialog_form.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace scores {

// The reset dialog "Skasuj wyniki": asks "Jesteś pewny, że chcesz skasować
// wyniki?"; yes restores the table of the level the score screen shows at
// that moment to its defaults and turns the dialog into a notice with OK; no
// and OK close it. It is modeless: the main window stays usable meanwhile.
// Like the exit question it loads its own pictures when it is created.
class TDelWynik : public toolkit::SkinnedScreen<toolkit::DialogForm> {
 public:
  static constexpr int kWidth = 334;
  static constexpr int kHeight = 151;

  // A picture that cannot be read is noted for the loading window's report; the dialog is still made.
  TDelWynik(ui::Application& app, toolkit::ScreenHost& host);

  // Loads the ten pictures, each file under its working name only while it
  // is read. Throws gfx::PictureError for the first that cannot be read;
  // every file is back under its stored name either way.
  void FormCreate();
  // The score screen's opening: the question with yes and no, shown without
  // making it modal.
  void Open();
  // Restores one level's table to its defaults and shows them on the score
  // screen at once, without reading them back.
  void ResetTable(std::string_view keyPath);
  // Closes the dialog without a reset, a yes pressed in its last moment
  // included: the score screen it asks about has gone.
  void Dismiss();
  void tloMouseMove() override;
  void Timer1Timer() override;

  // True after a reset in the current opening: the background then restores OK.
  bool ResetDone = false;

  // In creation order, before the chrome.
  ui::Label* Label1 = nullptr;
  toolkit::SkinnedButton* tak = nullptr;
  toolkit::SkinnedButton* Nie = nullptr;
  toolkit::SkinnedButton* ok = nullptr;
};

}  // namespace scores
