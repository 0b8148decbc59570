/*
 * Owns a Cairo surface with its context and copies the drawn pixels out as an Image. Drawing goes
 * through the context; keyed or opaque then flushes it, reads each premultiplied pixel, and either
 * cuts the alpha to a hard edge or drops it.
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
  // Cairo keeps a pixel as one 32-bit number in host byte order, so shifts find the channels on
  // any host.
  std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof v);
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Needs a above 0; keyed passes 128 or more. Adding a / 2 rounds to nearest: c = 100 with a = 200
// gives 25600 / 200 = 128.
std::uint8_t unpremultiply(std::uint8_t c, std::uint8_t a) {
  const unsigned v = (c * 255u + a / 2u) / a;
  return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {
  // Cairo reports failure through a status, not a null pointer.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a drawing surface");
}

Image Canvas::keyed() const {
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const int stride = cairo_image_surface_get_stride(surface_.get());
  Image out(width_, height_, palette::key);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Argb p = read_pixel(data, stride, x, y);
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
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Argb p = read_pixel(data, stride, x, y);
      // Premultiplied channels already equal the colour over black, so alpha can simply be
      // dropped.
      out.at(x, y) = {p.r, p.g, p.b};
    }
  return out;
}

void set_source(cairo_t* cr, Rgb colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

}  // namespace skin
