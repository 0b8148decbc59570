#pragma once
#include <array>
#include <string>

#include "game/assets/config_file.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/timer.h"

namespace assets {

// The options screen: music mode, track and sound effects. The choices are the
// rows the two markers stand on: Yeach for the music, Yeach2 for the effects.
class TfOptions : public ui::Frame {
 public:
  // Marker tops of the rows "Brak Muzyki", "Losowo", "Odtwarzane osobno".
  static constexpr std::array<int, 3> kMusicRowTops = assets::kMusicRowTops;
  // Marker tops of the rows "Włączone", "Wyłączone".
  static constexpr std::array<int, 2> kEffectsRowTops = assets::kEffectsRowTops;

  TfOptions(ui::Control* parent, std::string name);

  // The main window's copy of the screen rearranges it: 417 × 297 at 0,27, the
  // labels and buttons moved, the marker tops unchanged. For the host to call
  // once, right after construction, before the screen is first stretched.
  void UseMainWindowLayout();

  // Members in creation order: later controls lie above earlier ones.
  ui::Image& tlo;
  ui::Label& Label5;
  ui::Label& Label6;
  ui::Label& Label1;
  ui::Label& Label2;
  ui::Label& Label3;
  ui::Image& Yeach;
  ui::Label& Label8;
  ui::Label& Label7;
  ui::Image& Yeach2;
  ui::Image& Left_deactiv;
  ui::Image& Left_activ;
  ui::Image& Left_click;
  ui::Label& Label4;
  ui::Label& Label9;
  ui::Image& Right_deactiv;
  ui::Image& Right_activ;
  ui::Image& Right_click;
  ui::Label& Label10;
  ui::Image& ok_deactiv;
  ui::Image& ok_activ;
  ui::Image& ok_click;
  ui::Image& anuluj_deactiv;
  ui::Image& anuluj_activ;
  ui::Image& anuluj_click;
  ui::Timer& Timer1;

  // The player changed something since the screen was last closed.
  bool Changed = false;
  // 0 until the configuration is applied at start; 1 no music, 2 random tracks, 3 one track.
  int MusicMode = 0;
  // The track number Label9 shows, 1 to 130.
  int Track = 1;
};

}  // namespace assets
