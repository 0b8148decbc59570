#pragma once
// A colour cursor made from our own bitmap: the bitmap's transparent colour
// (its bottom-left pixel) becomes see-through.
#include <windows.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace backend::win32 {

// Owns one cursor handle.
class Cursor {
 public:
  Cursor() = default;
  Cursor(const gfx::Bitmap& image, gfx::Point hotSpot);
  ~Cursor();
  Cursor(Cursor&& other) noexcept;
  Cursor& operator=(Cursor&& other) noexcept;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  HCURSOR get() const { return cursor_; }

 private:
  HCURSOR cursor_ = nullptr;
};

}  // namespace backend::win32
