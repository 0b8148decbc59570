#pragma once
// The pictures compiled into the executables, so that the game can start, and
// draw its gallows, even when its DATA folder is missing.
#include <vector>

#include "skin/asset.h"

namespace skin {

// One "<name>.bmp" per built-in picture, and the sharper backgrounds of filled
// screens ("<name>Ostry.jpg") with their list "Ostre.txt"; the name without
// its extension is what skin::builtin() looks up.
std::vector<Asset> builtin_assets();

}  // namespace skin
