/*
 * Encodes pictures as PNG bytes held in memory. An Image is first copied pixel by pixel into a
 * temporary Cairo surface, which then takes the same road as a drawn surface: Cairo encodes it and
 * a callback gathers the output in a vector.
 */
#include "skin/png_writer.h"

#include <cstring>
#include <stdexcept>

#include "skin/raster.h"

namespace skin {

std::vector<std::uint8_t> png_of(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  std::vector<std::uint8_t> out;
  const cairo_status_t status = cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        // Cairo hands over the encoded file in successive pieces, so each one is appended; closure
        // is the address of `out`.
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot encode a PNG picture");
  return out;
}

std::vector<std::uint8_t> opaque_png(const Image& image) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width(), image.height()));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a PNG surface");
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = image.at(x, y);
      // Cairo's pixel is a native-endian 32-bit word, so it is built by shifts and copied whole:
      // the key colour gives 0xFFFF00FF.
      const std::uint32_t pixel = 0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
      std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &pixel, sizeof pixel);
    }
  // Cairo has to be told about pixels written directly into its buffer before it reads the surface
  // again.
  cairo_surface_mark_dirty(surface.get());
  return png_of(surface.get());
}

}  // namespace skin
