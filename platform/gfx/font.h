#pragma once
#include <string>

#include "platform/gfx/color.h"

namespace gfx {

// A font as the screens describe it: a face name, a height in pixels (negative:
// the character height without leading; positive: the whole cell), a style and a colour.
struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = colors::windowText;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace gfx
