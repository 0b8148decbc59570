#include "game/toolkit/resources.h"

#include <string>

#include "platform/gfx/picture.h"
#include "skin/builtin.h"

namespace toolkit {

gfx::Bitmap loadBitmapResource(std::string_view name) {
  return gfx::decodePicture(skin::builtin(name), std::string(name));
}

void installGameCursor(ui::Screen& screen) {
  constexpr int kIndex = 5;
  screen.setCursorResource(kIndex, "ID_MYCURSOR", [] { return loadBitmapResource("ID_MYCURSOR"); }, {1, 1});
  screen.setCursor(kIndex);
}

}  // namespace toolkit
