// Fuzz target for the skin pictures as the loading window reads them: a
// ".dje" file holds a Windows bitmap and a ".djs" file a JPEG picture, each
// under its disguised name; the header is checked and the size capped before
// the platform's decoder has them. A picture either decodes within the cap
// or is refused with PictureError.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gfx::prepareDecoders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const gfx::Bitmap picture = gfx::decodePicture(std::span(data, size), "fuzz.djs");
    if (picture.width() <= 0 || picture.height() <= 0 || picture.width() > gfx::kMaxPictureSide ||
        picture.height() > gfx::kMaxPictureSide)
      std::abort();
  } catch (const gfx::PictureError&) {
  }
  return 0;
}
