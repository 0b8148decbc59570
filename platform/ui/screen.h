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

  // Calls `changed` after each change of the cursor in force, for as long as
  // the returned watch lives (it must not outlive the screen).
  class Watch {
   public:
    Watch() = default;
    Watch(Watch&& other) noexcept;
    Watch& operator=(Watch&& other) noexcept;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

   private:
    friend class Screen;
    Watch(Screen* screen, int id) : screen_(screen), id_(id) {}
    Screen* screen_ = nullptr;
    int id_ = 0;
  };
  [[nodiscard]] Watch watchCursor(std::function<void()> changed);

 private:
  void cursorChanged();
  struct Entry {
    std::string resource;
    gfx::Bitmap image;
    gfx::Point hotSpot;
  };
  backend::Backend& backend_;
  std::map<int, Entry> table_;
  int current_ = 0;
  bool applied_ = false;
  std::map<int, std::function<void()>> watchers_;
  int nextWatch_ = 1;
};

}  // namespace ui
