#pragma once
#include <memory>
#include <string>

#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"

namespace gfx {

class Bitmap;

// Opens each face and size once. On Windows the faces are the ones named; on
// Linux every size of a face comes from one copy of its file read into
// memory, and the old desktop faces are replaced by metric-compatible free
// ones: Liberation Sans for "MS Sans Serif" and "Arial", Liberation Mono for
// "Courier New".
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Width and height of CP1250 text.
  Size measure(const std::string& text, const Font& font);
  // Paints CP1250 text with its top-left corner at `at`, blended, clipped to `clip`.
  void draw(Bitmap& target, const Rect& clip, Point at, const std::string& text, const Font& font);

 private:
  // The platform's open faces: SDL_ttf's on Linux, GDI's on Windows.
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace gfx
