#pragma once
// The three looks of the game's picture buttons: wooden planks with a painted
// label. Idle rests on a darker lip; hovered is lighter with a golden rim and
// glowing letters; pressed sinks onto the lip, darker and shaded from above.
#include <string_view>

#include "skin/image.h"

namespace skin {

enum class Look { idle, hover, pressed };

// Honey is the light wood of most screens; stained is a darker finish that stands
// out against the medium and hard levels' dusk and night.
enum class Finish { honey, stained };

// Colour-keyed on magenta with a hard outer edge. `label` is UTF-8. The label is set at
// `font_size` when given (so a set of buttons can share one size), else as large as fits.
// Drawn `scale` device pixels to a design pixel (see Canvas).
Image plank_button(std::string_view label, int width, int height, Look look, Finish finish = Finish::honey,
                   double font_size = 0, int scale = 1);

// Where a plank lies in a picture larger than the plank: the rest stays keyed out.
struct PlankPlace {
  int x, y, width, height;
};

// The same plank at `place` in a `width` × `height` picture, so the buttons of one
// dialog can show planks of one height and letter size whatever their pictures' sizes.
Image plank_button(std::string_view label, int width, int height, PlankPlace place, Look look,
                   Finish finish = Finish::honey, double font_size = 0, int scale = 1);

enum class Direction { left, right };

// A narrow plank with a painted arrowhead, for stepping through lists.
Image arrow_button(Direction direction, int width, int height, Look look, int scale = 1);

}  // namespace skin
