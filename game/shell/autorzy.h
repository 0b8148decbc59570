#pragma once
#include <array>

#include "game/toolkit/dialog_form.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace shell {

// The credits, grouped by role. OK, Escape or Enter closes them; the menu shows
// the window modally. Its skin pictures (tlo, tytul, the OK button) are loaded
// by the loading screen.
class TfAutorzy : public toolkit::SkinnedScreen<toolkit::DialogForm> {
 public:
  static constexpr int kCreditLines = 15;
  static constexpr int kMinWidth = 290;
  static constexpr int kMinHeight = 433;

  TfAutorzy(ui::Application& app, toolkit::ScreenHost& host);

  void Timer1Timer() override;
  void LoadPictures(toolkit::PictureLoader& loader) override;
  void FormKeyUp(int& key);
  void FormCanResize(int& newWidth, int& newHeight, bool& resize);

  // In creation order, before the chrome.
  ui::Image* tytul = nullptr;
  toolkit::SkinnedButton* ok = nullptr;
  // Label1 ... Label15, top to bottom: a role heading, then its names.
  std::array<ui::Label*, kCreditLines> Labels{};

 private:
  void addCreditLines();
};

}  // namespace shell
