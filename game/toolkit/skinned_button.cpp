/*
 * Runs three-look buttons by showing and hiding their pictures. Input on a look goes to the group,
 * which swaps looks, plays sounds and starts the timer on release; the screen's tick then asks
 * takePress whether the action is due. The visible pressed look is the only record of that action,
 * so hiding it cancels the action.
 */
#include "game/toolkit/skinned_button.h"

#include "game/toolkit/controls.h"

#include <stdexcept>

namespace toolkit {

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
  // Each entry has its own allocation, so the button addresses held by the looks and compared in
  // entry() stay valid when the vector grows.
  buttons_.push_back(std::make_unique<Entry>(Entry{SkinnedButton(parent, names, place), sounds, background}));
  SkinnedButton& b = buttons_.back()->button;
  for (ui::Image* look : {&b.idle(), &b.hovered(), &b.pressed()})
    dynamic_cast<SkinPicture&>(*look).makeLook(*this, b);
  return b;
}

ButtonGroup::Entry& ButtonGroup::entry(SkinnedButton& b) {
  for (auto& e : buttons_)
    if (&e->button == &b) return *e;
  throw std::logic_error("a button of another group");
}

void ButtonGroup::hovered(SkinnedButton& b) {
  // Must come first: it also puts this button back to idle, which the next two lines undo.
  if (options_.hoverResetsOthers) backgroundMove();
  b.idle().hide();
  b.hovered().show();
  // The look has changed before the sound: a sound that fails to play leaves it changed.
  if (entry(b).sounds != Sounds::None) playEffect_(kHoverSound);
}

void ButtonGroup::pressed(SkinnedButton& b) {
  b.pressed().show();
  b.hovered().hide();
}

void ButtonGroup::released(SkinnedButton& b) {
  // Armed before the sound, so a click that fails to play still leaves the action due.
  timer_.setEnabled(true);
  if (entry(b).sounds == Sounds::HoverAndClick) playEffect_(kClickSound);
}

void SkinPicture::mouseMove(int x, int y) {
  // Only the idle look starts a hover. As hovering hides it, further moves over the hovered look
  // do not repeat the sound.
  if (button_ && this == &button_->idle()) group_->hovered(*button_);
  ui::Image::mouseMove(x, y);
}

void SkinPicture::mouseDown(ui::MouseButton b, int x, int y) {
  if (button_ && this == &button_->hovered() && b == ui::MouseButton::Left) group_->pressed(*button_);
  ui::Image::mouseDown(b, x, y);
}

void SkinPicture::mouseUp(ui::MouseButton b, int x, int y) {
  // The release is expected on the hovered look, although the press has hidden it.
  if (button_ && this == &button_->hovered() && b == ui::MouseButton::Left) group_->released(*button_);
  ui::Image::mouseUp(b, x, y);
}

void ButtonGroup::backgroundMove() {
  for (auto& e : buttons_) {
    e->button.idle().show();
    e->button.hovered().hide();
    if (e->background == Background::ResetsPressed) e->button.pressed().hide();
  }
}

}  // namespace toolkit
