#pragma once
// How far a progress bar has come, as the percentage it prints and the pixels it fills.

namespace ui {

// Whole percent done, rounded down: 100 % shows only once the work is complete.
// Progress outside the bounds counts as the nearest bound; an empty range is 0 %.
int percentDone(int min, int max, int progress);
// The filled part of a bar `width` pixels wide, rounded down the same way.
int filledPixels(int min, int max, int progress, int width);

}  // namespace ui
