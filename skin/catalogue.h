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
  std::function<Image()> draw;
};

// The pictures the loading screen reads, the won and lost titles of each level and
// the background of the small exit and reset windows.
std::vector<Picture> skin_pictures();

}  // namespace skin
