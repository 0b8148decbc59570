/*
 * Turns a bitmap into a Windows cursor with an alpha channel and manages the handle's lifetime.
 * The constructor copies the pixels into a temporary 32-bit section, making the key colour
 * transparent, and builds the cursor from it. If the image is empty or a step fails, the handle
 * stays null, which callers can test through get().
 */
#include "platform/backend/win32/cursor.h"

#include <cstring>
#include <utility>

namespace backend::win32 {

Cursor::Cursor(const gfx::Bitmap& image, gfx::Point hotSpot) {
  if (image.empty()) return;
  BITMAPV5HEADER h{};
  h.bV5Size = sizeof h;
  h.bV5Width = image.width();
  h.bV5Height = -image.height();  // top-down rows, as the bitmap keeps them
  h.bV5Planes = 1;
  h.bV5BitCount = 32;
  h.bV5Compression = BI_BITFIELDS;
  h.bV5RedMask = 0x00FF0000;
  h.bV5GreenMask = 0x0000FF00;
  h.bV5BlueMask = 0x000000FF;
  h.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&h), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour) return;
  // Pixels are compared whole, top byte included: with key 0xFF00FF, a pixel 0xFFFF00FF becomes 0,
  // while 0xFF123456 stays opaque.
  const std::uint32_t key = 0xFF000000u | image.transparentColor().rgb;
  auto* out = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t p = image.row(y)[x];
      out[static_cast<std::size_t>(y) * image.width() + x] = p == key ? 0 : (0xFF000000u | p);
    }
  // With an alpha channel in the colour bitmap the mask is not looked at, but must be there.
  HBITMAP mask = CreateBitmap(image.width(), image.height(), 1, 1, nullptr);
  ICONINFO info{};
  info.fIcon = FALSE;
  info.xHotspot = static_cast<DWORD>(hotSpot.x);
  info.yHotspot = static_cast<DWORD>(hotSpot.y);
  info.hbmMask = mask;
  info.hbmColor = colour;
  cursor_ = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so these remain ours to delete.
  DeleteObject(colour);
  DeleteObject(mask);
}

Cursor::~Cursor() {
  if (cursor_) DestroyCursor(cursor_);
}

Cursor::Cursor(Cursor&& other) noexcept : cursor_(std::exchange(other.cursor_, nullptr)) {}

Cursor& Cursor::operator=(Cursor&& other) noexcept {
  // Without this check a self-move would destroy the cursor and then keep its dead handle.
  if (this != &other) {
    if (cursor_) DestroyCursor(cursor_);
    cursor_ = std::exchange(other.cursor_, nullptr);
  }
  return *this;
}

}  // namespace backend::win32
