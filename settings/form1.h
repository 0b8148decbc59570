#pragma once
// The settings tool's one window: the music mode and the effects in two
// drop-down boxes that also take typed text, the track in a number field,
// a red note to restart the game, "Zapisz" and "Anuluj".
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/spin_edit.h"
#include "settings/settings_file.h"

namespace settings {

// The settings window, captioned "Tramvel 2.0 - Settings".
class TForm1 : public ui::Form {
 public:
  // The window's inside is 259 pixels wide and takes any height from 160 to
  // 195. It opens at the inside height a 195-pixel window of the classic
  // desktop has under its caption and frame: 23 pixels below the buttons.
  static constexpr int kWidth = 259;
  static constexpr int kMinHeight = 160;
  static constexpr int kMaxHeight = 195;
  static constexpr int kDesignHeight = 168;
  // The program's name in the task bar and on its error messages.
  static constexpr const char* kApplicationTitle = "Tramvel 2 - Settings";

  // Reads `file` into the controls as it opens (FormCreate).
  TForm1(ui::Application& app, SettingsFile file = {});

  // In creation order, which is also the Tab order.
  ui::Label* Label3 = nullptr;
  ui::ComboBox* BoxMuzyka = nullptr;
  ui::Label* Label2 = nullptr;
  ui::ComboBox* BoxEfekty = nullptr;
  ui::SpinEdit* OsEdit = nullptr;
  ui::Label* Label1 = nullptr;
  ui::Button* Button1 = nullptr;  // "Zapisz"
  ui::Button* Button2 = nullptr;  // "Anuluj"

  // The configuration file into the controls; a track that is no number is
  // reported and the effects are left as designed.
  void FormCreate();
  // The track field takes part exactly while "Odtwarzane osobno" is chosen.
  void BoxMuzykaChange();
  // Writes the file and says how it went; the window stays open.
  void Button1Click();
  // Ends the program, writing nothing.
  void Button2Click();

  // What the controls hold, as the file's rules see it.
  Choices choices() const;
  void showChoices(const Choices& c);

 private:
  void message(const std::string& cp1250Text, bool failed);

  SettingsFile file_;
};

}  // namespace settings
