#include "game/shell/skinned_button.h"

#include "game/shell/controls.h"

namespace shell {

SkinnedButton::SkinnedButton(ui::Control& parent, const ButtonNames& names, const ButtonPlace& place) {
  idle_ = &skinPicture(parent, names.idle, place.idle, place.anchors);
  hovered_ = &skinPicture(parent, names.hovered, place.hovered, place.anchors, false);
  pressed_ = &skinPicture(parent, names.pressed, place.pressed, place.anchors, false);
}

void SkinnedButton::showIdle() {
  idle_->show();
  hovered_->hide();
  pressed_->hide();
}

bool SkinnedButton::takePress() {
  if (!pressed_->visible()) return false;
  idle_->show();
  pressed_->hide();
  return true;
}

ButtonGroup::ButtonGroup(ui::Timer& timer, PlayEffect playEffect, Options options)
    : timer_(timer), playEffect_(std::move(playEffect)), options_(options) {}

SkinnedButton& ButtonGroup::add(ui::Control& parent, const ButtonNames& names, const ButtonPlace& place,
                                Sounds sounds, Background background) {
  buttons_.push_back(std::make_unique<Entry>(Entry{SkinnedButton(parent, names, place), background}));
  SkinnedButton& b = buttons_.back()->button;
  b.idle().onMouseMove = [this, &b, sounds](int, int) {
    if (options_.hoverResetsOthers) backgroundMove();
    b.idle().hide();
    b.hovered().show();
    // The look has changed before the sound: a sound that fails to play leaves it changed.
    if (sounds != Sounds::None) playEffect_(kHoverSound);
  };
  b.hovered().onMouseDown = [&b](ui::MouseButton button, int, int) {
    if (button != ui::MouseButton::Left) return;
    b.pressed().show();
    b.hovered().hide();
  };
  b.hovered().onMouseUp = [this, sounds](ui::MouseButton button, int, int) {
    if (button != ui::MouseButton::Left) return;
    timer_.setEnabled(true);
    if (sounds == Sounds::HoverAndClick) playEffect_(kClickSound);
  };
  return b;
}

void ButtonGroup::backgroundMove() {
  for (auto& e : buttons_) {
    e->button.idle().show();
    e->button.hovered().hide();
    if (e->background == Background::ResetsPressed) e->button.pressed().hide();
  }
}

}  // namespace shell
