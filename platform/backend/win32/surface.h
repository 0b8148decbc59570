#pragma once
// The pixels a window shows, kept in a device-independent bitmap so that the
// window can paint itself again whenever Windows asks (WM_PAINT) without the
// program repainting.
#include <windows.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace backend::win32 {

class Surface {
 public:
  Surface();
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  gfx::Size size() const { return size_; }
  // Copies `area` of `pixels` in; a change of size copies all of it. Returns
  // the area actually copied.
  gfx::Rect update(const gfx::Bitmap& pixels, gfx::Rect area);
  // Draws `area` (client coordinates) onto the window's device context.
  void paint(HDC target, const gfx::Rect& area) const;

 private:
  void resize(gfx::Size size);
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  gfx::Size size_;
};

}  // namespace backend::win32
