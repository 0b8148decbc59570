#pragma once
// The game's one colour theme. Every drawn picture takes its colours from here
// so that screens made later match the ones made first.
#include <algorithm>
#include <cstdint>

namespace skin {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Straight blend: t = 0 gives a, t = 1 gives b.
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  auto channel = [t](std::uint8_t x, std::uint8_t y) {
    const double v = x + (y - x) * std::clamp(t, 0.0, 1.0);
    return static_cast<std::uint8_t>(v + 0.5);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

namespace palette {

inline constexpr Rgb parchment{0xF4, 0xE9, 0xD0};
inline constexpr Rgb parchment_dark{0xE8, 0xD5, 0xA9};
inline constexpr Rgb wood{0x7A, 0x4B, 0x2A};
inline constexpr Rgb wood_dark{0x4A, 0x2C, 0x17};
inline constexpr Rgb gold{0xD9, 0xA4, 0x41};
inline constexpr Rgb ink{0x2B, 0x1D, 0x12};
inline constexpr Rgb accent_red{0xA8, 0x32, 0x2D};
inline constexpr Rgb accent_teal{0x2E, 0x7D, 0x6B};

inline constexpr Rgb rope{0xC8, 0xA2, 0x6A};
inline constexpr Rgb rope_dark{0x8C, 0x6A, 0x3C};

// Window title bars: a vertical gradient between a light rim and a wood rule.
inline constexpr Rgb title_top{0xF1, 0xDF, 0xB4};
inline constexpr Rgb title_bottom{0xD6, 0xB4, 0x7A};
inline constexpr Rgb title_highlight{0xFB, 0xF4, 0xE2};
inline constexpr Rgb title_rule = wood;

// Colour-keyed pictures use this as "see-through"; nothing drawn may be exactly it.
inline constexpr Rgb key{0xFF, 0x00, 0xFF};
inline constexpr Rgb black{0x00, 0x00, 0x00};
inline constexpr Rgb white{0xFF, 0xFF, 0xFF};

}  // namespace palette
}  // namespace skin
