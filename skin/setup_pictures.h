#pragma once
// The setup programs' own look: white, clean, blue accents. The installer and
// the uninstaller share one window design (header, footer, side lines) and a
// set of picture buttons.
#include <cstdint>
#include <string_view>
#include <vector>

#include "skin/image.h"
#include "skin/palette.h"

namespace skin {

namespace setup_palette {
inline constexpr Rgb blue{0x1F, 0x6F, 0xD1};
inline constexpr Rgb blue_dark{0x15, 0x4F, 0x9E};
inline constexpr Rgb blue_light{0x5B, 0x9B, 0xEA};
inline constexpr Rgb navy{0x17, 0x2B, 0x4D};
inline constexpr Rgb rule{0xD6, 0xE2, 0xF0};
inline constexpr Rgb footer{0xF3, 0xF7, 0xFC};
inline constexpr Rgb mist{0xE4, 0xEE, 0xFA};
}  // namespace setup_palette

inline constexpr int kSetupWidth = 600;
inline constexpr int kSetupHeaderHeight = 64;
inline constexpr int kSetupFooterHeight = 55;
inline constexpr int kSetupSideHeight = 435 - 64 - 55;

// Each is drawn `scale` device pixels to a design pixel (see Canvas).
// "Tramvel 2.0" with the word "Instalator" under it, on white.
Image setup_header(int scale = 1);
// "Ostrewo Team" and the word "Install", on the footer's pale blue.
Image setup_footer(int scale = 1);
// A side line of the window, 2 pixels wide.
Image setup_side(int scale = 1);

enum class SetupButton { primary, secondary };
// A rounded button with its label (UTF-8), antialiased onto `background`, the
// flat colour it is placed on.
Image setup_button(std::string_view label, int width, int height, SetupButton kind, Rgb background, int scale = 1);

// The setup programs' pointers, 32 x 32, keyed on magenta: the arrow (tip at
// 1, 1) and the pointing hand over picture buttons (fingertip at 7, 1).
inline constexpr int kSetupCursorSize = 32;
Image setup_arrow_cursor();
Image setup_hand_cursor();

// A colour-keyed picture as a PNG whose magenta pixels are see-through.
std::vector<std::uint8_t> keyed_png(const Image& image);

}  // namespace skin
