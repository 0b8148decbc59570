#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace gfx {

// A picture in memory: opaque pixels 0xFFRRGGBB, rows top to bottom.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::white);

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {width_, height_}; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  Color pixel(int x, int y) const { return Color(row(y)[x]); }
  void setPixel(int x, int y, Color c) { row(y)[x] = 0xFF000000u | c.rgb; }
  // The colour that a transparent picture control leaves out: its bottom-left pixel.
  Color transparentColor() const { return empty() ? colors::white : pixel(0, height_ - 1); }

  void resize(int width, int height, Color fill = colors::white);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace gfx
