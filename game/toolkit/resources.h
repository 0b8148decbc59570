#pragma once
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/ui/screen.h"

namespace toolkit {

// A picture built into the executable ("0BIT" ... "9BIT", "PasekTytulu", ...).
gfx::Bitmap loadBitmapResource(std::string_view name);

// Installs the cursor ID_MYCURSOR at index 5 of the cursor table and makes it
// the screen-wide cursor. Cheap when it is already in force.
void installGameCursor(ui::Screen& screen);

}  // namespace toolkit
