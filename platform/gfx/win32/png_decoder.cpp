// Built-in PNG pictures through Windows' own imaging (WIC).
#include "platform/gfx/png_decoder.h"

#include "platform/gfx/win32/wic_decoder.h"

namespace gfx {

Bitmap decodeBuiltinPng(std::span<const std::uint8_t> bytes, const std::string& name) {
  return wic::decode(bytes, GUID_ContainerFormatPng, name);
}

}  // namespace gfx
