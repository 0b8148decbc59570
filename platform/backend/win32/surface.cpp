/*
 * Holds a window's picture in a bitmap section selected into a memory device context. update()
 * writes changed pixels straight into the section's memory, recreating it when the size differs,
 * and paint() blits from the context to the window. Until an update has succeeded there is no
 * bitmap, and paint() draws nothing.
 */
#include "platform/backend/win32/surface.h"

#include <cstring>

namespace backend::win32 {

Surface::Surface() : dc_(CreateCompatibleDC(nullptr)) {}

Surface::~Surface() {
  // A bitmap can't be deleted properly while selected, so the context's original one goes back
  // first.
  if (original_) SelectObject(dc_, original_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
}

void Surface::resize(gfx::Size size) {
  if (original_) SelectObject(dc_, original_);
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = nullptr, original_ = nullptr, bits_ = nullptr, size_ = {};
  if (size.width <= 0 || size.height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // top-down, row for row as gfx::Bitmap
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;  // 0x00RRGGBB in memory order B, G, R: our pixels as they are
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) return;
  bits_ = static_cast<std::uint32_t*>(bits);
  original_ = SelectObject(dc_, bitmap_);
  // Set only on success, so after a failed creation the next update() sees a different size and
  // tries again.
  size_ = size;
}

gfx::Rect Surface::update(const gfx::Bitmap& pixels, gfx::Rect area) {
  const gfx::Rect all{0, 0, pixels.width(), pixels.height()};
  if (!(size_ == pixels.size())) {
    resize(pixels.size());
    // The new section holds none of the old picture, so a partial area wouldn't be enough.
    area = all;
  }
  area = area.intersect(all);
  if (!bits_ || area.empty()) return {};
  GdiFlush();  // GDI may still be reading the section
  // Rows have no padding at 32 bits a pixel: with width 100, left 10 and y 2, copying starts at
  // word 210.
  for (int y = area.top; y < area.bottom(); ++y)
    std::memcpy(bits_ + static_cast<std::size_t>(y) * size_.width + area.left, pixels.row(y) + area.left,
                static_cast<std::size_t>(area.width) * sizeof(std::uint32_t));
  return area;
}

void Surface::paint(HDC target, const gfx::Rect& area) const {
  if (!bitmap_ || area.empty()) return;
  BitBlt(target, area.left, area.top, area.width, area.height, dc_, area.left, area.top, SRCCOPY);
}

}  // namespace backend::win32
