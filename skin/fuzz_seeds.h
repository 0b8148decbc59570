#pragma once
// Seed inputs for the fuzz targets (tests/fuzz), made from what the generator
// writes into DATA, so that every target starts from files the game really
// reads: MIDI tracks, a small intro, its coded pictures, skin pictures and the
// package's lists. One folder per target; the input layouts are the targets'
// own (see tests/fuzz/*_fuzz.cpp).
#include <vector>

#include "skin/asset.h"

namespace skin {

// Paths "<target>/<name>", relative to the seeds' folder.
std::vector<Asset> fuzz_seeds();

}  // namespace skin
