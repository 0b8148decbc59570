#pragma once
#include <cstdint>

namespace gfx {

// 0xRRGGBB, as pixels are stored (the top byte is unused and kept 0xFF in bitmaps).
struct Color {
  std::uint32_t rgb = 0;
  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t value) : rgb(value & 0xFFFFFF) {}
  constexpr Color(int r, int g, int b)
      : rgb((std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) | std::uint32_t(b & 255)) {}
  constexpr int r() const { return (rgb >> 16) & 255; }
  constexpr int g() const { return (rgb >> 8) & 255; }
  constexpr int b() const { return rgb & 255; }
  // The class library packs colours as 0x00BBGGRR.
  static constexpr Color fromBgr(std::uint32_t bgr) {
    return Color(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255));
  }
  friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color fuchsia{255, 0, 255};
inline constexpr Color gray{128, 128, 128};
inline constexpr Color btnFace{236, 233, 216};
inline constexpr Color windowText{0, 0, 0};
inline constexpr Color grayText{128, 128, 128};
}  // namespace colors

}  // namespace gfx
