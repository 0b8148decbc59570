// Built-in PNG pictures through Cairo's reader (libpng underneath).
#include "platform/gfx/png_decoder.h"

#include <cairo.h>

#include <cstring>
#include <memory>

#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"

namespace gfx {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

cairo_status_t readFrom(void* closure, unsigned char* data, unsigned int length) {
  auto& r = *static_cast<Reader*>(closure);
  // `at` never passes the end, so the subtraction cannot wrap. With 100 bytes and `at` at 96, a
  // request for 8 finds 4 left and fails without copying a part.
  if (r.bytes.size() - r.at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r.bytes.data() + r.at, length);
  r.at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap decodeBuiltinPng(std::span<const std::uint8_t> bytes, const std::string& name) {
  Reader reader{bytes};
  const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create_from_png_stream(readFrom, &reader));
  // Cairo reports failure through the surface's status, not a null pointer, so this test comes
  // before any use of the surface.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw PictureError("Nie można odczytać obrazka \"" + name + "\".");
  const int w = cairo_image_surface_get_width(surface.get()), h = cairo_image_surface_get_height(surface.get());
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
    throw PictureError("Obrazek \"" + name + "\" jest za duży.");
  // Cairo wants pending drawing finished before its pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  Bitmap out(w, h);
  // Cairo's RGB24 and opaque ARGB32 pixels are 0xAARRGGBB words, as a bitmap's.
  for (int y = 0; y < h; ++y) {
    // Rows go one at a time because Cairo's start `stride` bytes apart and the bitmap's `w` pixels
    // apart: at w = 100, row 2 lands at pixel 200 and takes 400 bytes.
    std::memcpy(out.data() + static_cast<std::size_t>(y) * w, data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(w) * 4);
    // RGB24 leaves the top byte undefined, so it is set here: 0x00123456 becomes 0xFF123456.
    for (int x = 0; x < w; ++x) out.data()[static_cast<std::size_t>(y) * w + x] |= 0xFF000000u;
  }
  return out;
}

}  // namespace gfx
