#pragma once
// The pictures compiled into the executables, so that the game can start, and
// draw its gallows, even when its DATA folder is missing.
#include <vector>

#include "skin/asset.h"

namespace skin {

// The scales the skin's bitmaps are drawn at besides their files' 1x, for dense screens.
inline constexpr int kDenseScales[] = {2, 3};

// One "<name>.png" per built-in picture ("ID_MYCURSOR.bmp" for the cursor), the sharper backgrounds of filled
// screens ("<name>Ostry.jpg") with their list "Ostre.txt", and the skin
// bitmaps' dense drawings ("GesteRysunki.bin") with their list "Geste.txt";
// the name without its extension is what skin::builtin() looks up.
std::vector<Asset> builtin_assets();

}  // namespace skin
