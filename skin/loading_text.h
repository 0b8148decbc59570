#pragma once
// The "loading" notice shown while the game starts.
#include "skin/image.h"

namespace skin {

inline constexpr int kLoadingWidth = 278;
inline constexpr int kLoadingHeight = 36;

Image loading_text(int scale = 1);  // `scale` as Canvas takes it

}  // namespace skin
