#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"

namespace toolkit {

// A picture built into the executable ("0BIT" ... "9BIT", "PasekTytulu", ...).
gfx::Bitmap loadBitmapResource(std::string_view name);

// A dense drawing decoded from built-in PNG bytes (named `name` in messages).
ui::DenseDrawing builtinPngDrawing(std::span<const std::uint8_t> png, std::string name);

// The built-in drawings of that picture at 2x and 3x ("<name>_x2", "<name>_x3"),
// for ui::Image::setDenseDrawings; those the executable lacks are left out.
std::vector<ui::DenseDrawing> denseResourceDrawings(std::string_view name);

// `image` shows the built-in picture `name`, with its dense drawings.
void showBitmapResource(ui::Image& image, std::string_view name);

// Installs the cursor ID_MYCURSOR at index 5 of the cursor table and makes it
// the screen-wide cursor. Cheap when it is already in force.
void installGameCursor(ui::Screen& screen);

}  // namespace toolkit
