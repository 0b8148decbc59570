#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

#include "game/assets/config_file.h"
#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace assets {

// The options screen: music mode, track and sound effects. The choices are the
// rows the two markers stand on: Yeach for the music, Yeach2 for the effects.
class TfOptions : public toolkit::SkinnedScreen<ui::Frame> {
 public:
  // Marker tops of the rows "Brak Muzyki", "Losowo", "Odtwarzane osobno".
  static constexpr std::array<int, 3> kMusicRowTops{58, 114, 160};
  // Marker tops of the rows "Włączone", "Wyłączone".
  static constexpr std::array<int, 2> kEffectsRowTops{58, 114};

  TfOptions(ui::Control* parent, toolkit::ScreenHost& host, std::string name);

  // The main window's copy of the screen rearranges it: 417 × 297 at 0,27, the
  // labels and buttons moved, the marker tops unchanged. For the host to call
  // once, right after construction, before the screen is first stretched.
  void UseMainWindowLayout();

  // The buttons' deferred actions.
  void Timer1Timer() override;
  // Idle looks back; the track arrows show only on the single-track row.
  void tloMouseMove() override;
  void LoadPictures(toolkit::PictureLoader& loader) override;

  // The rows: a click chooses the row (the screen only; nothing is played or saved).
  void Label1Click();  // "Brak Muzyki"
  void Label2Click();  // "Losowo"
  void Label3Click();  // "Odtwarzane osobno": always a change, track back to 1
  void Label8Click();  // "Włączone"
  void Label7Click();  // "Wyłączone"
  // "Odtwórz": the shown track now, in single-track mode, without saving.
  void Label10Click();
  // A row's caption turns yellow under the pointer.
  void LabelMouseMove(ui::Label& label);

  // The configuration file on the screen.
  // The rows the markers stand on (kNoMusicRow…, kEffectsOnRow…); none for a
  // marker between the rows.
  std::optional<int> MusicRow() const;
  std::optional<int> EffectsRow() const;
  // What the screen shows, in the terms of the file's items; a marker between
  // the rows reads as the design row.
  OptionsFromConfig ShownSettings() const;
  void ShowSettings(const OptionsFromConfig& shown);
  // Reads DATA\Config.cfg again and shows its items (applyConfigItems).
  void ShowConfigFile();
  // Start-up: the markers on the rows the configuration's lines choose, as
  // read into the main window's ConfigLines; lines that choose no music row
  // leave its marker where it is, and a line 5 that chooses no effects row
  // shows the sounds as they are (both here and in ShowConfigFile).
  void ShowStartupConfig(const std::array<std::string, 7>& lines);
  // The snapshot cancel restores, taken when the menu opens the screen. A
  // marker between the rows leaves its field as it was, and a track text that
  // is no number stops the snapshot at the track, as the failed conversion
  // does: the effects keep their value too.
  void TakeCancelSnapshot();

  // In creation order.
  // Gilt frames round the music and the effects, laid where the groups lie apart.
  ui::Image* RamkaMuzyki = nullptr;
  ui::Image* RamkaEfektow = nullptr;
  ui::Label* Label5 = nullptr;  // heading "Muzyka"
  ui::Label* Label6 = nullptr;  // heading "Efekty"
  ui::Label* Label1 = nullptr;  // music row "Brak Muzyki"
  ui::Label* Label2 = nullptr;  // music row "Losowo"
  ui::Label* Label3 = nullptr;  // music row "Odtwarzane osobno"
  ui::Image* Yeach = nullptr;   // the music rows' marker: its top is the row chosen
  ui::Label* Label8 = nullptr;  // effects row "Włączone"
  ui::Label* Label7 = nullptr;  // effects row "Wyłączone"
  ui::Image* Yeach2 = nullptr;  // the effects rows' marker: its top is the row chosen
  // "Left_deactiv", "Left_activ", "Left_click"; hidden until a single track is chosen.
  toolkit::SkinnedButton* Left = nullptr;
  ui::Label* Label4 = nullptr;  // "Utwór", before the track number
  ui::Label* Label9 = nullptr;  // the track number, 1 to 130
  toolkit::SkinnedButton* Right = nullptr;
  ui::Label* Label10 = nullptr;  // "Odtwórz": plays the shown track
  toolkit::SkinnedButton* ok = nullptr;
  toolkit::SkinnedButton* anuluj = nullptr;

  // The player changed something since the screen was last closed.
  bool Changed = false;
  // 0 until the configuration is applied at start; 1 no music, 2 random tracks, 3 one track.
  int MusicMode = 0;
  // The track number Label9 shows, 1 to 130.
  int Track = 1;
  // The cancel snapshot: the music row, the track and the effects row; 0 until taken.
  int SavedMode = 0, SavedTrack = 0, SavedEffects = 0;

 private:
  void resized(ui::Size oldSize) override;
  void placeGroupFrames();
  void chooseMusicRow(int row);
  void chooseEffectsRow(int row);
  void showTrackControls(bool visible);
  // The music a row chooses, started: no music stops it, random plays the
  // next random track, one track plays the number Label9 shows.
  void playMusicOf(int row);
  void cancel();
  void accept();
  void stepTrack(toolkit::SkinnedButton& arrow, int step);
  // ShownSettings with the effects marker on the sounds in force.
  OptionsFromConfig ShownInForce() const;
  std::array<ui::Label*, 6> hoverLabels() const { return {Label1, Label2, Label3, Label7, Label8, Label10}; }
};

}  // namespace assets
