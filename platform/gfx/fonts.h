#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace gfx {

class Bitmap;

// Opens each face and size once, every size of a face from one copy of its
// file read into memory. The old desktop faces are replaced by
// metric-compatible free ones: Liberation Sans for "MS Sans Serif" and "Arial",
// Liberation Mono for "Courier New".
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
  TTF_Font* open(const Font& font);
  const std::string& fileBytes(const std::string& fileName);
  struct Closer {
    void operator()(TTF_Font* f) const;
  };
  // Font file name -> its bytes; the open fonts read from these, so they go last.
  std::map<std::string, std::string> files_;
  std::map<std::tuple<std::string, int, bool, bool, bool>, std::unique_ptr<TTF_Font, Closer>> open_;
};

}  // namespace gfx
