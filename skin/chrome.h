#pragma once
// Window chrome: title bars, the maximise/minimise glyphs drawn on them, and the mouse cursor.
#include "skin/image.h"
#include "skin/palette.h"

namespace skin {

inline constexpr int kTitleBarHeight = 24;

enum class Corners { square, rounded };

// A title bar of the given width. It is a pure vertical gradient so it may be
// stretched sideways; rounded corners are keyed out in magenta.
// Drawn `scale` device pixels to a design pixel: the bar's bands and the glyphs'
// pixels stay hard, the corners' arcs follow the finer pixels.
Image title_bar(int width, Corners corners, int scale = 1);

// The title bar's colour on row y (interior, away from the corners).
Rgb title_bar_colour(int y);

// Glyphs drawn opaque over the title bar with their top row on title bar row `top`.
inline constexpr int kGlyphWidth = 12;
inline constexpr int kGlyphHeight = 11;
inline constexpr int kGlyphTop = 7;
Image maximise_glyph(int scale = 1);
Image minimise_glyph(int scale = 1);

// The mouse pointer, colour-keyed on magenta; its tip, the hot spot, is pixel (1, 1).
inline constexpr int kCursorSize = 32;
Image cursor();

}  // namespace skin
