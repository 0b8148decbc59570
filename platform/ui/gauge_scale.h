#pragma once
// How far a progress bar has come, as the percentage it prints and the pixels
// it fills, and the ink the percentage takes over each part.
#include "platform/gfx/color.h"

namespace ui {

// Whole percent done, rounded down: 100 % shows only once the work is complete.
// Progress outside the bounds counts as the nearest bound; an empty range is 0 %.
int percentDone(int min, int max, int progress);
// The filled part of a bar `width` pixels wide, rounded down the same way.
int filledPixels(int min, int max, int progress, int width);

// The ink of the percentage over a part painted `ground`: the other part's
// colour `other`, as a progress bar always draws it, when that reads well
// (a contrast of at least 4.5 : 1); else white or black, whichever stands out
// more. Blue on black would otherwise be barely legible.
gfx::Color percentInk(gfx::Color ground, gfx::Color other);

}  // namespace ui
