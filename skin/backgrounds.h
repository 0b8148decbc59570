#pragma once
// The screens' backgrounds: opaque pictures, stretched by the game to fill their
// screen. Each is drawn in the screen's own layout at the window's normal size and
// then scaled to the picture's size, so shapes are round where the player sees them.
#include <cairo.h>

#include "skin/emblems.h"
#include "skin/paint.h"
#include "skin/image.h"

namespace skin {

Image menu_background(int width, int height);

// The main menu's picture in layers, back to front, for the intro that builds it
// up; all in the coordinates of the window's client area (kClientWidth x kClientHeight).
inline constexpr double kClientWidth = 554;
inline constexpr double kClientHeight = 391;
inline constexpr double kMenuSunY = 238;
inline constexpr Point kMenuGallowsBase{240, 276};
inline constexpr double kMenuGallowsHeight = 84;
void menu_sky(cairo_t* cr, double sun_y);
void menu_clouds(cairo_t* cr, double drift);
void menu_far_hills(cairo_t* cr);
void menu_near_land(cairo_t* cr, bool with_gallows);
void menu_gallows(cairo_t* cr);
void menu_title(cairo_t* cr);
void menu_finish(cairo_t* cr);  // the darkening towards the edges
Image level_select_background(int width, int height);
Image authors_background(int width, int height);
Image level_background(Level level, int width, int height);
// The board the level screen's points and round captions stand on: a picture of its
// own, so it travels with the captions, which keep their distance to the top and
// right edges, and keeps its size in a filled window. Colour-keyed.
Image score_plaque(Level level, int width, int height, int scale = 1);
Image scores_background(int width, int height);
// The chalk rules of the score table: one under the headings and one under
// each of `rows` rows, `row_pitch` apart from `first_row`. Colour-keyed; the
// game stretches it across the table with its 12-pixel ends kept.
Image score_table_rules(int width, int height, int first_row, int row_pitch, int rows, int scale = 1);
// A chalk frame round the level's title and its arrows. Colour-keyed, 12-pixel edges.
Image level_choice_frame(int width, int height, int scale = 1);
Image name_entry_background(int width, int height);
// The desk the name entry's captions, field and OK stand on. Colour-keyed; the
// game stretches it with its 16-pixel edges kept (the gold rule ends 14 in).
Image name_entry_desk(int width, int height, int scale = 1);
Image question_background(int width, int height);
Image options_background(int width, int height);
// A gilt frame round one group of the options (music, effects), laid by the
// game where the groups lie apart. Colour-keyed, 12-pixel edges.
Image options_group_frame(int width, int height, int scale = 1);
Image exit_background(int width, int height);

}  // namespace skin
