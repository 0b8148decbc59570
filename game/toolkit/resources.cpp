/*
 * Turns pictures built into the executable into bitmaps for images and the cursor. The ordinary
 * picture is decoded at once, while its denser versions are handed over as a size and a function
 * that decodes when called. One name leads to them all, by suffix.
 */
#include "game/toolkit/resources.h"

#include <string>

#include "platform/gfx/picture.h"
#include "platform/gfx/png_decoder.h"
#include "skin/builtin.h"

namespace toolkit {

gfx::Bitmap loadBitmapResource(std::string_view name) {
  // The pictures are PNG, which keeps the executable small; the cursor is a bitmap.
  const auto bytes = skin::builtin(name);
  if (gfx::isPng(bytes)) return gfx::decodeBuiltinPng(bytes, std::string(name));
  return gfx::decodePicture(bytes, std::string(name));
}

ui::DenseDrawing builtinPngDrawing(std::span<const std::uint8_t> png, std::string name) {
  // Only the size is read now. The function holds the span, not a copy, so the bytes behind `png`
  // must outlive the drawing.
  return {gfx::pngSize(png), [png, name = std::move(name)] {
            // A drawing that cannot be decoded leaves the picture itself on show.
            try {
              return gfx::decodeBuiltinPng(png, name);
            } catch (const std::exception&) {
              return gfx::Bitmap();
            }
          }};
}

std::vector<ui::DenseDrawing> denseResourceDrawings(std::string_view name) {
  std::vector<ui::DenseDrawing> out;
  for (const char* scale : {"_x2", "_x3"}) {
    const std::string resource = std::string(name) + scale;
    const auto png = skin::builtin(resource);
    // An empty span means no such resource: a name with only its "_x2" drawing yields one entry.
    if (!png.empty()) out.push_back(builtinPngDrawing(png, resource));
  }
  return out;
}

void showBitmapResource(ui::Image& image, std::string_view name) {
  image.setPicture(loadBitmapResource(name));
  image.setDenseDrawings(denseResourceDrawings(name));
}

void installGameCursor(ui::Screen& screen) {
  constexpr int kIndex = 5;
  screen.setCursorResource(kIndex, "ID_MYCURSOR", [] { return loadBitmapResource("ID_MYCURSOR"); }, {1, 1});
  screen.setCursor(kIndex);
}

}  // namespace toolkit
