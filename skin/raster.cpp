/*
 * Holds the Cairo surface that pictures are drawn on and turns its pixels into an Image. Drawing
 * goes through the context in design units; afterwards one of two exports flushes the surface and
 * walks its device pixels. The keyed export divides alpha back out and makes a hard cut, while the
 * opaque one takes the stored channels as they are.
 */
#include "skin/raster.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace skin {
namespace {

struct Argb {
  std::uint8_t a, r, g, b;  // premultiplied, as Cairo stores them
};

Argb read_pixel(const unsigned char* data, int stride, int x, int y) {
  std::uint32_t v;
  std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof v);
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
  // Adding a / 2 rounds to the nearest value: c = 64, a = 128 gives 16384 / 128 = 128. The alpha
  // must not be 0; keyed() calls this only from 128 up.
  const unsigned v = (c * 255u + a / 2u) / a;
  return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

}  // namespace

Canvas::Canvas(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)) {
  if (scale < 1) throw std::invalid_argument("a drawing's scale is at least 1");
  // Set before the context is made: it takes the surface's device scale as it is then.
  cairo_surface_set_device_scale(surface_.get(), scale, scale);
  context_.reset(cairo_create(surface_.get()));
  // Cairo reports a failed creation through the object's status, not a null pointer, so both
  // objects are asked.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a drawing surface");
}

Image Canvas::keyed() const {
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const int stride = cairo_image_surface_get_stride(surface_.get());
  const int w = width_ * scale_, h = height_ * scale_;
  // Starting from the key colour lets the loop simply skip the pixels that stay see-through.
  Image out(w, h, palette::key);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Argb p = read_pixel(data, stride, x, y);
      // Alpha 127 is dropped and 128 is kept, so no half-transparent edge survives.
      if (p.a < 128) continue;
      Rgb c{unpremultiply(p.r, p.a), unpremultiply(p.g, p.a), unpremultiply(p.b, p.a)};
      if (c == palette::key) c = {0xFE, 0x00, 0xFE};
      out.at(x, y) = c;
    }
  }
  return out;
}

Image Canvas::opaque() const {
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const int stride = cairo_image_surface_get_stride(surface_.get());
  const int w = width_ * scale_, h = height_ * scale_;
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Argb p = read_pixel(data, stride, x, y);
      // Premultiplied channels already are the colour over black: white at alpha 128 is stored as
      // 128, 128, 128 and comes out mid-grey.
      out.at(x, y) = {p.r, p.g, p.b};
    }
  return out;
}

void set_source(cairo_t* cr, Rgb colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

double device_scale(cairo_t* cr) {
  double x = 1, y = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &x, &y);
  // One axis is enough for a Canvas, which sets the same scale on both.
  return x;
}

}  // namespace skin
