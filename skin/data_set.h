#pragma once
// The game's DATA folder as the build installs it: the skin pictures under their
// disguised names (".dje" for bitmaps, ".djs" for JPEG pictures, as they are kept
// between runs), the interface sounds and the default configuration.
#include <filesystem>
#include <vector>

#include "skin/asset.h"
#include "skin/catalogue.h"

namespace skin {

// A skin picture's file as DATA holds it.
std::vector<std::uint8_t> encode_skin_picture(Format format, const Image& image);

// Paths relative to the DATA folder.
std::vector<Asset> data_assets();

// Writes the assets under `data_root`. A picture's working-name twin left over from an
// interrupted game run (or a copy differing only by letter case, as the game's
// case-blind lookup would see it) is removed first, so the game loads the new file.
void install_data(const std::filesystem::path& data_root, const std::vector<Asset>& assets);

}  // namespace skin
