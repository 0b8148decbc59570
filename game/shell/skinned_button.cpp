/*
 * Runs three-look buttons whose state is nothing but which picture is visible. Pointer input on a
 * look goes from SkinPicture to its ButtonGroup, which swaps the pictures, plays the sounds and
 * enables the timer on release. The action waits in the visible pressed look until takePress
 * consumes it.
 */
#include "game/shell/skinned_button.h"

#include <stdexcept>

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
  // Each entry has its own allocation, so the button pointers stored in the looks survive growth
  // of the vector.
  buttons_.push_back(std::make_unique<Entry>(Entry{SkinnedButton{idle, hovered, pressed}, sounds, background}));
  SkinnedButton& b = buttons_.back()->button;
  for (ui::Image* look : {&idle, &hovered, &pressed}) dynamic_cast<SkinPicture&>(*look).makeLook(*this, b);
  return b;
}

ButtonGroup::Entry& ButtonGroup::entry(SkinnedButton& b) {
  for (auto& e : buttons_)
    if (&e->button == &b) return *e;
  throw std::logic_error("a button of another group");
}

void ButtonGroup::hovered(SkinnedButton& b) {
  // The reset must come first: it hides this button's hovered look too.
  if (options_.hoverResetsOthers) backgroundMove();
  b.idle.hide();
  b.hovered.show();
  // The look has changed before the sound: a sound that fails to play leaves it changed.
  if (entry(b).sounds != Sounds::None) playEffect_(kHoverSound);
}

void ButtonGroup::pressed(SkinnedButton& b) {
  b.pressed.show();
  b.hovered.hide();
}

void ButtonGroup::released(SkinnedButton& b) {
  // Armed before the sound, so a click that throws still leaves the action due.
  timer_.setEnabled(true);
  if (entry(b).sounds == Sounds::HoverAndClick) playEffect_(kClickSound);
}

void SkinPicture::mouseMove(int x, int y) {
  if (button_ && this == &button_->idle) group_->hovered(*button_);
  ui::Image::mouseMove(x, y);
}

void SkinPicture::mouseDown(ui::MouseButton b, int x, int y) {
  if (button_ && this == &button_->hovered && b == ui::MouseButton::Left) group_->pressed(*button_);
  ui::Image::mouseDown(b, x, y);
}

void SkinPicture::mouseUp(ui::MouseButton b, int x, int y) {
  // The release is taken from the hovered look, although the press has already hidden it.
  if (button_ && this == &button_->hovered && b == ui::MouseButton::Left) group_->released(*button_);
  ui::Image::mouseUp(b, x, y);
}

void ButtonGroup::bindBackground(ui::Control& background) {
  background.onMouseMove = [this](int, int) { backgroundMove(); };
}

void ButtonGroup::backgroundMove() {
  for (auto& e : buttons_) {
    e->button.idle.show();
    e->button.hovered.hide();
    // A pressed KeepsPressed button now shows both looks, and takePress still returns true.
    if (e->background == Background::ResetsPressed) e->button.pressed.hide();
  }
}

}  // namespace shell
