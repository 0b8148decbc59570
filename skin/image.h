/*
 * Keeps the pixels in one row-major vector sized at construction; both forms of at() find theirs
 * through index(), which asserts the bounds in debug builds.
 */
#pragma once
// A finished 24-bit picture, top row first, ready to be written out.
#include <cassert>
#include <cstddef>
#include <vector>

#include "skin/palette.h"

namespace skin {

class Image {
 public:
  Image(int width, int height, Rgb fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
    assert(width > 0 && height > 0);
  }

  int width() const { return width_; }
  int height() const { return height_; }

  Rgb& at(int x, int y) { return pixels_[index(x, y)]; }
  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    // Rows lie end to end without padding, so in a picture 179 wide (2, 1) is element 181.
    return static_cast<std::size_t>(y) * width_ + x;
  }

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace skin
