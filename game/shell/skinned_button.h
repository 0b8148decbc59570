#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/timer.h"

namespace shell {

inline constexpr const char* kHoverSound = "DATA\\Sounds\\najazd.wav";
inline constexpr const char* kClickSound = "DATA\\Sounds\\click.wav";

class ButtonGroup;
struct SkinnedButton;

// A picture of the skin. As one look of a three-look button it runs the
// button's behaviour in its input hooks, so a screen's own handlers on the same
// picture need not repeat or wrap it.
class SkinPicture : public ui::Image {
 public:
  SkinPicture(ui::Control* parent, std::string name) : ui::Image(parent, std::move(name)) {}
  void makeLook(ButtonGroup& group, SkinnedButton& button) { group_ = &group, button_ = &button; }

 protected:
  void mouseMove(int x, int y) override;
  void mouseDown(ui::MouseButton b, int x, int y) override;
  void mouseUp(ui::MouseButton b, int x, int y) override;

 private:
  ButtonGroup* group_ = nullptr;
  SkinnedButton* button_ = nullptr;
};

// A button drawn from three stacked pictures, one visible at a time: idle,
// hovered, pressed. Which button was pressed is known only from its visible
// pressed picture.
struct SkinnedButton {
  ui::Image& idle;
  ui::Image& hovered;
  ui::Image& pressed;

  // Idle look back, hovered and pressed hidden.
  void showIdle();
  // The first step of a screen's tick: when the pressed look is shown, the idle
  // look comes back and the button's action is due (true).
  bool takePress();
};

// The buttons of one screen: hover shows the hovered look with the hover sound,
// a press shows the pressed look, the release arms the screen's 50 ms timer and
// plays the click; the screen's tick then performs the action. A move over the
// screen's background restores the idle looks.
class ButtonGroup {
 public:
  enum class Sounds { HoverAndClick, HoverOnly, None };
  struct Options {
    bool hoverResetsOthers = false;  // the menu: one hovered button at a time
  };
  // A button whose pressed look the background leaves alone, so its pending action is never cancelled.
  enum class Background { ResetsPressed, KeepsPressed };
  using PlayEffect = std::function<void(const std::string&)>;

  ButtonGroup(ui::Timer& timer, PlayEffect playEffect, Options options);
  ButtonGroup(ui::Timer& timer, PlayEffect playEffect) : ButtonGroup(timer, std::move(playEffect), Options{}) {}

  SkinnedButton& add(ui::Image& idle, ui::Image& hovered, ui::Image& pressed, Sounds sounds = Sounds::HoverAndClick,
                     Background background = Background::ResetsPressed);
  // Pictures made by skinPicture(); the hovered look's release is the click.
  // The background's pointer move restores every idle look.
  void bindBackground(ui::Control& background);
  void backgroundMove();

 private:
  friend class SkinPicture;
  void hovered(SkinnedButton& b);
  void pressed(SkinnedButton& b);
  void released(SkinnedButton& b);
  struct Entry;
  Entry& entry(SkinnedButton& b);

  ui::Timer& timer_;
  PlayEffect playEffect_;
  Options options_;
  struct Entry {
    SkinnedButton button;
    Sounds sounds;
    Background background;
  };
  std::vector<std::unique_ptr<Entry>> buttons_;
};

}  // namespace shell
