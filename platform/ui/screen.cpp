/*
 * Keeps numbered cursor images and hands the chosen one to the backend. applied_ is true only
 * while the backend has been given the image stored for current_, and it decides whether setCursor
 * has work to do. Watchers sit in a map by id, and a Watch handle erases its own entry when it
 * ends.
 */
#include "platform/ui/screen.h"

#include <utility>

#include "platform/backend/backend.h"

namespace ui {

void Screen::setCursorResource(int index, const std::string& resource, const std::function<gfx::Bitmap()>& load,
                               gfx::Point hotSpot) {
  auto it = table_.find(index);
  if (it != table_.end() && it->second.resource == resource) return;
  table_[index] = Entry{resource, load(), hotSpot};
  if (index == current_ && applied_) {
    // The backend still has the old image; clearing applied_ lets the next setCursor with this
    // number pass its early return and send the new one.
    applied_ = false;
    cursorChanged();
  }
}

void Screen::setCursor(int index) {
  if (index == current_ && applied_) return;
  current_ = index;
  auto it = table_.find(index);
  applied_ = it != table_.end();
  if (applied_) backend_.setCursor(it->second.image, it->second.hotSpot);
  cursorChanged();
}

void Screen::cursorChanged() {
  // A watcher may start or end watches: call a copy.
  const auto watchers = watchers_;
  for (const auto& [id, changed] : watchers) changed();
}

Screen::Watch Screen::watchCursor(std::function<void()> changed) {
  const int id = nextWatch_++;
  watchers_.emplace(id, std::move(changed));
  return Watch(this, id);
}

Screen::Watch::Watch(Watch&& other) noexcept
    : screen_(std::exchange(other.screen_, nullptr)), id_(other.id_) {}

Screen::Watch& Screen::Watch::operator=(Watch&& other) noexcept {
  if (this != &other) {
    if (screen_) screen_->watchers_.erase(id_);
    screen_ = std::exchange(other.screen_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

Screen::Watch::~Watch() {
  if (screen_) screen_->watchers_.erase(id_);
}

}  // namespace ui
