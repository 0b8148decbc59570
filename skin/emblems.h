#pragma once
// Titles, headings, markers and panels: everything of the skin that is not a button
// and not a background. All are colour-keyed on magenta with hard outer edges.
#include <cairo.h>

#include <string_view>

#include "skin/image.h"
#include "skin/palette.h"
#include "skin/wood.h"

namespace skin {

enum class Level { easy, medium, hard };

// Each level's sign, `size` across: a sun, an autumn leaf, a crescent moon.
void draw_level_emblem(cairo_t* cr, Level level, Point centre, double size);

// A parchment banner with a title in ink, centred at `centre_x`, as wide as `banner_width`.
// Each is drawn `scale` device pixels to a design pixel (see Canvas).
Image banner_title(std::string_view text, int width, int height, int banner_width, int centre_x, int scale = 1);

// The authors window's title: a banner in the upper part, the rest see-through,
// because the first credit lines begin under it.
Image authors_title(int width, int height, int scale = 1);

// The leave-game question.
Image question_title(int width, int height, int scale = 1);

// The won or lost title of a level, shown above the name entry.
Image end_title(Level level, bool won, int width, int height, int scale = 1);

// A small parchment tab naming a column or a level on the score screen.
Image tab_label(std::string_view text, int width, int height, Rgb ink = palette::ink, int scale = 1);

// The marker that shows the chosen row of the options screen.
Image choice_marker(int width, int height, int scale = 1);

// The on-screen keyboard's panel, under its 5 × 7 letter labels.
Image keyboard_panel(int width, int height, int scale = 1);

}  // namespace skin
