// Pictures through Windows' own imaging (WIC): its BMP and JPEG decoders.
#include "platform/gfx/picture_decoder.h"

#include "platform/gfx/picture.h"
#include "platform/gfx/win32/wic_decoder.h"
#include "platform/sys/readable_file.h"

namespace gfx::decoder {
namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

Bitmap decodeBytes(std::span<const std::uint8_t> bytes, PictureKind kind, const std::string& name) {
  // The decoder the header chose, not one the system guesses.
  return wic::decode(bytes, kind == PictureKind::Jpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatBmp, name);
}

// Reads the whole file, then hands a view of it to decodeBytes. `bytes` lives until that call has
// returned, which the WIC stream there needs.
Bitmap decodeFile(sys::ReadableFile& file, PictureKind kind, const std::string& name) {
  // Skin pictures are small; WIC reads them from memory.
  const std::optional<std::string> bytes = file.readAll();
  if (!bytes) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + file.reason() + ".");
  return decodeBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), kind, name);
}

}  // namespace gfx::decoder

namespace gfx {

// WIC needs nothing started beforehand.
void prepareDecoders() {}

}  // namespace gfx
