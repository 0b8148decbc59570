#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/timer.h"

namespace toolkit {

inline constexpr const char* kHoverSound = "DATA\\Sounds\\najazd.wav";
inline constexpr const char* kClickSound = "DATA\\Sounds\\click.wav";

// The names of a button's three pictures, as the screens and the loading
// window find them.
struct ButtonNames {
  std::string idle, hovered, pressed;

  // "nowa_gra_deactiv", "nowa_gra_activ", "nowa_gra_click".
  static ButtonNames suffixed(const std::string& base) {
    return {base + "_deactiv", base + "_activ", base + "_click"};
  }
  // The idle look under the bare name: "pLatwy", "pLatwy_activ", "pLatwy_click".
  static ButtonNames bare(const std::string& base) { return {base, base + "_activ", base + "_click"}; }
};

// Where a button's looks lie at the design size. The hovered and pressed
// looks usually lie a little further left and are a little wider, so the
// button seems to grow; a picture given later sets each look's size.
struct ButtonPlace {
  ui::Rect idle, hovered, pressed;
  ui::Anchors anchors{true, true, false, false};

  // Hovered and pressed looks at one place.
  static ButtonPlace of(ui::Rect idle, ui::Rect active, ui::Anchors a) { return {idle, active, active, a}; }
};

class ButtonGroup;
class SkinnedButton;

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
// hovered, pressed. It creates the pictures as children of its screen, in
// that order, at the point of the screen's creation where it is made. Which
// button was pressed is known only from its visible pressed picture.
class SkinnedButton {
 public:
  SkinnedButton(ui::Control& parent, const ButtonNames& names, const ButtonPlace& place);

  ui::Image& idle() const { return *idle_; }
  ui::Image& hovered() const { return *hovered_; }
  ui::Image& pressed() const { return *pressed_; }

  // Idle look back, hovered and pressed hidden.
  void showIdle();
  // The first step of a screen's tick: when the pressed look is shown, the idle
  // look comes back and the button's action is due (true).
  bool takePress();

 private:
  ui::Image* idle_;
  ui::Image* hovered_;
  ui::Image* pressed_;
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

  // Creates a button on `parent` (its pictures on top of what is there) and
  // gives it the group's behaviour.
  SkinnedButton& add(ui::Control& parent, const ButtonNames& names, const ButtonPlace& place,
                     Sounds sounds = Sounds::HoverAndClick, Background background = Background::ResetsPressed);
  void backgroundMove();

 private:
  friend class SkinPicture;
  struct Entry;
  Entry& entry(SkinnedButton& b);
  void hovered(SkinnedButton& b);
  void pressed(SkinnedButton& b);
  void released(SkinnedButton& b);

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

}  // namespace toolkit
