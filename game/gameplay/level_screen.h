#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/level_traits.h"
#include "game/gameplay/ppytanko.h"
#include "game/gameplay/round_engine.h"
#include "game/scores/wygrana.h"
#include "game/shell/blinklbl.h"
#include "game/shell/skinned_button.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace shell {
class TfMenu;
}

namespace gameplay {

// A level screen: the letter boxes of the current word, the gallows, points and
// round, the keyboard panel and the buttons. The three levels are this one
// design, told apart by their LevelTraits.
class TfLevel : public ui::Frame {
 public:
  TfLevel(ui::Control* parent, shell::TfMenu& menu, const LevelTraits& traits);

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

  void Timer1Timer();
  void KlawTimerTimer();
  void tloMouseMove() { buttons_.backgroundMove(); }
  void KlawiaturkaMouseMove();
  // 1: the next slide opens the keyboard panel; 2: it shuts it.
  int KeyboardState() const { return keyboardState_; }

  // The letter label of a letter of the alphabet, by its upper-case code.
  ui::Label& letterLabel(unsigned char upperLetter);
  ui::Edit& box(int position) { return *boxes_.at(position - 1); }
  int boxCount() const { return static_cast<int>(boxes_.size()); }

  ui::Image& tlo;
  ui::Panel& Panel2;
  ui::Shape& Shape1;
  ui::Image& wisielec;
  ui::Label& lPunkty;
  ui::Label& lLPunkt;
  ui::Label& lPoziom;
  ui::Label& lLPoziom;
  shell::TBlinkLabel& Lbonus;
  ui::Image& Klawiatura;
  ui::Image& Klawiatura_activ;
  ui::Image& Klawiatura_click;
  ui::Panel& Panel1;
  ui::Image& Klawiaturka;
  ui::Image& powrot;
  ui::Image& powrot_activ;
  ui::Image& powrot_click;
  ui::Image& opcje_d;
  ui::Image& opcje_a;
  ui::Image& opcje_c;
  ui::Image& LoadIMG;
  TfPpytanko& fPpytanko;
  scores::TfWygrana& fWygrana1;
  ui::Timer& Timer1;
  ui::Timer& Timer2;
  ui::Timer& KlawTimer;

 private:
  void showWord();
  void showPoints();

  void bindLetter(ui::Label& letter);

  shell::TfMenu& menu_;
  const LevelTraits& traits_;
  shell::ButtonGroup buttons_;
  shell::SkinnedButton* klawiatura_ = nullptr;
  shell::SkinnedButton* powrot_ = nullptr;
  shell::SkinnedButton* opcje_ = nullptr;
  int keyboardState_ = 1;
  RoundEngine engine_;
  std::vector<ui::Edit*> boxes_;
  std::array<ui::Label*, 35> letters_{};
  std::array<std::shared_ptr<const gfx::Bitmap>, 10> gallows_;
};

}  // namespace gameplay
