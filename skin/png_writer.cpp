#include "skin/png_writer.h"

#include <stdexcept>

namespace skin {

std::vector<std::uint8_t> png_of(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  std::vector<std::uint8_t> out;
  const cairo_status_t status = cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot encode a PNG picture");
  return out;
}

}  // namespace skin
