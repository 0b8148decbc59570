#include "game/shell/skinned_button.h"

namespace shell {

void SkinnedButton::showIdle() {
  idle.show();
  hovered.hide();
  pressed.hide();
}

bool SkinnedButton::takePress() {
  if (!pressed.visible()) return false;
  idle.show();
  pressed.hide();
  return true;
}

ButtonGroup::ButtonGroup(ui::Timer& timer, PlayEffect playEffect, Options options)
    : timer_(timer), playEffect_(std::move(playEffect)), options_(options) {}

SkinnedButton& ButtonGroup::add(ui::Image& idle, ui::Image& hovered, ui::Image& pressed, Sounds sounds,
                                Background background) {
  buttons_.push_back(std::make_unique<Entry>(Entry{SkinnedButton{idle, hovered, pressed}, background}));
  SkinnedButton& b = buttons_.back()->button;
  idle.onMouseMove = [this, &b, sounds](int, int) {
    if (options_.hoverResetsOthers) backgroundMove();
    b.idle.hide();
    b.hovered.show();
    // The look has changed before the sound: a sound that fails to play leaves it changed.
    if (sounds != Sounds::None) playEffect_(kHoverSound);
  };
  hovered.onMouseDown = [&b](ui::MouseButton button, int, int) {
    if (button != ui::MouseButton::Left) return;
    b.pressed.show();
    b.hovered.hide();
  };
  hovered.onMouseUp = [this, sounds](ui::MouseButton button, int, int) {
    if (button != ui::MouseButton::Left) return;
    timer_.setEnabled(true);
    if (sounds == Sounds::HoverAndClick) playEffect_(kClickSound);
  };
  return b;
}

void ButtonGroup::bindBackground(ui::Control& background) {
  background.onMouseMove = [this](int, int) { backgroundMove(); };
}

void ButtonGroup::backgroundMove() {
  for (auto& e : buttons_) {
    e->button.idle.show();
    e->button.hovered.hide();
    if (e->background == Background::ResetsPressed) e->button.pressed.hide();
  }
}

}  // namespace shell
