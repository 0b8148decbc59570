#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/level_traits.h"
#include "game/gameplay/ppytanko.h"
#include "game/gameplay/round_engine.h"
#include "game/scores/wygrana.h"
#include "game/toolkit/blinklbl.h"
#include "game/toolkit/screen_host.h"
#include "game/toolkit/skinned_screen.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace gameplay {

// A level screen: the letter boxes of the current word, the gallows, points and
// round, the keyboard panel and the buttons. The three levels are this one
// design, told apart by their LevelTraits.
class TfLevel : public toolkit::SkinnedScreen<ui::Frame> {
 public:
  TfLevel(ui::Control* parent, toolkit::ScreenHost& host, const LevelTraits& traits);

  const LevelTraits& traits() const { return traits_; }
  const RoundEngine& engine() const { return engine_; }

  void StartGame();
  void GuessLetter(unsigned char upperLetter);
  void ShowAllLetters();
  void Timer2Timer();
  void EndGame(const std::string& titlePicture);

  // Shows gallows stage 0 to 9; each stage's built-in picture is decoded once.
  void showGallows(unsigned stage);

  // A typed character (CP1250) while this screen is shown.
  void TypedCharacter(unsigned char key);

  void Timer1Timer() override;
  void KlawTimerTimer();
  void KlawiaturkaMouseMove();
  void LoadPictures(toolkit::PictureLoader& loader) override;
  // 1: the next slide opens the keyboard panel; 2: it shuts it.
  int KeyboardState() const { return keyboardState_; }

  // The letter label of a letter of the alphabet, by its upper-case code.
  ui::Label& letterLabel(unsigned char upperLetter);
  ui::Edit& box(int position) { return *boxes_.at(position - 1); }
  int boxCount() const { return static_cast<int>(boxes_.size()); }

  // In creation order.
  ui::Image* Tablica = nullptr;  // the points board under the captions
  ui::Panel* Panel2 = nullptr;
  ui::Shape* Shape1 = nullptr;
  ui::Image* wisielec = nullptr;
  ui::Label* lPunkty = nullptr;
  ui::Label* lLPunkt = nullptr;
  ui::Label* lPoziom = nullptr;
  ui::Label* lLPoziom = nullptr;
  toolkit::TBlinkLabel* Lbonus = nullptr;
  toolkit::SkinnedButton* Klawiatura = nullptr;
  ui::Panel* Panel1 = nullptr;
  ui::Image* Klawiaturka = nullptr;
  toolkit::SkinnedButton* powrot = nullptr;
  // "opcje_d", "opcje_a", "opcje_c".
  toolkit::SkinnedButton* opcje = nullptr;
  ui::Image* LoadIMG = nullptr;
  TfPpytanko* fPpytanko = nullptr;
  scores::TfWygrana* fWygrana1 = nullptr;
  ui::Timer& Timer2;
  ui::Timer& KlawTimer;

 private:
  void addBoxes();
  void addKeyboard();
  void showWord();
  void showPoints();

  void bindLetter(ui::Label& letter);

  const LevelTraits& traits_;
  int keyboardState_ = 1;
  RoundEngine engine_;
  std::vector<ui::Edit*> boxes_;
  std::array<ui::Label*, 35> letters_{};
  std::array<std::shared_ptr<const gfx::Bitmap>, 10> gallows_;
};

}  // namespace gameplay
