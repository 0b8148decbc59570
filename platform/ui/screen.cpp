#include "platform/ui/screen.h"

#include "platform/backend/backend.h"

namespace ui {

void Screen::setCursorResource(int index, const std::string& resource, const std::function<gfx::Bitmap()>& load,
                               gfx::Point hotSpot) {
  auto it = table_.find(index);
  if (it != table_.end() && it->second.resource == resource) return;
  table_[index] = Entry{resource, load(), hotSpot};
  if (index == current_) applied_ = false;
}

void Screen::setCursor(int index) {
  if (index == current_ && applied_) return;
  current_ = index;
  auto it = table_.find(index);
  applied_ = it != table_.end();
  if (applied_) backend_.setCursor(it->second.image, it->second.hotSpot);
}

}  // namespace ui
