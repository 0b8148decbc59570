#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/gfx/bitmap.h"

namespace backend {
class Backend;
}

namespace ui {

// The screen object's cursor table: numbered cursors, one of which is in force
// for every window of the program.
class Screen {
 public:
  explicit Screen(backend::Backend& backend) : backend_(backend) {}

  // Stores the cursor named `resource` at `index`; `load` runs only when that
  // index does not already hold it, so keeping a cursor in force stays cheap.
  void setCursorResource(int index, const std::string& resource,
                         const std::function<gfx::Bitmap()>& load, gfx::Point hotSpot);
  // Makes the cursor at `index` the screen-wide cursor.
  void setCursor(int index);
  int cursor() const { return current_; }

 private:
  struct Entry {
    std::string resource;
    gfx::Bitmap image;
    gfx::Point hotSpot;
  };
  backend::Backend& backend_;
  std::map<int, Entry> table_;
  int current_ = 0;
  bool applied_ = false;
};

}  // namespace ui
