#pragma once
// Every picture of the game's skin by file name, and how to draw it.
#include <functional>
#include <string>
#include <vector>

#include "skin/image.h"

namespace skin {

enum class Format { bmp, jpeg };

struct Picture {
  std::string name;  // base name in DATA/images, UTF-8, without extension
  Format format;
  // The picture drawn `scale` device pixels to a design pixel: 1 is the file,
  // 2 and 3 the game's dense drawings of it (bitmaps only).
  std::function<Image(int scale)> draw;
};

// The screens' backgrounds (JPEG): drawn at the size the catalogue gives them
// and, for those a filled screen shows far larger, also in a sharper drawing
// the game carries built in (see builtin_set.h).
enum class Sharper { no, yes };
struct Background {
  std::string name;  // base name in DATA/images
  std::function<Image(int width, int height)> draw;
  int width, height;
  Sharper sharper;
};
std::vector<Background> backgrounds();

// The pictures the loading screen reads, the won and lost titles of each level and
// the background of the small exit and reset windows.
std::vector<Picture> skin_pictures();

}  // namespace skin
