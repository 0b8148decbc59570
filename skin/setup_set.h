#pragma once
// The pictures built into the setup programs: the window's header, footer and
// side lines, and every picture button of the wizard, the question and the
// folder browser.
#include <vector>

#include "skin/asset.h"

namespace skin {

// One "<name>.png" per picture ("<name>.bmp" for the pointers); the name is what
// skin::builtin() looks up in a setup program.
std::vector<Asset> setup_assets();

}  // namespace skin
