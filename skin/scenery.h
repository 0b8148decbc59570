#pragma once
// Pieces of landscape and furniture the backgrounds are composed of.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "skin/paint.h"
#include "skin/palette.h"

namespace skin {

// A smooth closed-free curve through the points (Catmull-Rom), appended to the path.
void smooth_curve(cairo_t* cr, const std::vector<Point>& points);

// A band of land: a smooth ridge through `ridge`, filled down to `bottom` with a
// vertical gradient from `top_colour` at the ridge's highest point to `bottom_colour`.
void land(cairo_t* cr, const std::vector<Point>& ridge, double bottom, Rgb top_colour, Rgb bottom_colour);

// Soft, rounded clouds about `centre`, `width` across.
void cloud(cairo_t* cr, Point centre, double width, Rgb light, Rgb shade, double alpha, std::uint32_t seed);

// A long, thin cloud as at sunset: soft, lit along its lower edge.
void cloud_streak(cairo_t* cr, Rect area, Rgb body, Rgb lit, double alpha);

// Rays round a sun: soft wedges fading outwards.
void sun_rays(cairo_t* cr, Point centre, double inner, double outer, int rays, Rgb colour, double alpha);

// A far village on a ridge: a few houses and a church tower, as a flat silhouette.
void village(cairo_t* cr, Point base, double scale, Rgb colour, std::uint32_t seed);

// Short blades of grass along the area's lower part.
void grass(cairo_t* cr, Rect area, Rgb dark, Rgb light, int blades, std::uint32_t seed);

// A leafy tree standing at `base`, `height` tall, its crown in the given colours.
void leafy_tree(cairo_t* cr, Point base, double height, Rgb crown_dark, Rgb crown_light, Rgb trunk, std::uint32_t seed);

// A leafless tree, as a silhouette.
void bare_tree(cairo_t* cr, Point base, double height, Rgb colour, std::uint32_t seed);

// A gallows as a flat silhouette standing at `base` (its post's foot), `height` tall.
void gallows_silhouette(cairo_t* cr, Point base, double height, Rgb colour);

// Small "v" birds far off.
void birds(cairo_t* cr, Rect area, int count, Rgb colour, double alpha, std::uint32_t seed);

void stars(cairo_t* cr, Rect area, int count, std::uint32_t seed);

// A lightning bolt from `from` to `to`, with its glow.
void lightning(cairo_t* cr, Point from, Point to, std::uint32_t seed);

// Slanting rain over the area.
void rain(cairo_t* cr, Rect area, int drops, double alpha, std::uint32_t seed);

// A sun or moon glow: a disc of `radius` and a halo fading out to `halo`.
void glow(cairo_t* cr, Point centre, double radius, double halo, Rgb colour, double alpha);

// A wooden board with a darker rim, hung or nailed in a scene.
enum class BoardFinish { honey, stained, parchment, slate };
void board(cairo_t* cr, Rect area, double radius, BoardFinish finish, std::uint32_t seed);

// A recessed parchment window on a board, where the game writes a number.
void slot(cairo_t* cr, Rect area);

// Two ropes from the top edge to a board's upper corners.
void hanging_ropes(cairo_t* cr, Rect board_area, double top);

// A sheet of parchment with a soft shadow, pinned at its corners.
void pinned_sheet(cairo_t* cr, Rect area, std::uint32_t seed);

// A frame of planks round the edges of `area`, `width` wide.
void wooden_frame(cairo_t* cr, Rect area, double width, std::uint32_t seed);

}  // namespace skin
