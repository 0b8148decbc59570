#pragma once
// The pictures compiled into the executables, so that the game can start, and
// draw its gallows, even when its DATA folder is missing.
#include <vector>

#include "skin/asset.h"

namespace skin {

// One "<name>.bmp" per built-in picture; the name is what skin::builtin() looks up.
std::vector<Asset> builtin_assets();

}  // namespace skin
