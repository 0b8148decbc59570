#pragma once
// The gallows drawing shown during a game: stage 0 is an empty frame, each
// wrong guess adds one part, stage 9 is the complete hanged figure.
#include "skin/image.h"

namespace skin {

inline constexpr int kGallowsWidth = 179;
inline constexpr int kGallowsHeight = 261;
inline constexpr int kGallowsStages = 10;

// Colour-keyed on magenta. stage must be in [0, kGallowsStages).
Image gallows(int stage, int scale = 1);  // `scale` as Canvas takes it

}  // namespace skin
