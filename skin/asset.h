#pragma once
// A finished file of the game's data, and writing a set of them to disk.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace skin {

struct Asset {
  std::string path;  // relative to the output folder, '/'-separated
  std::vector<std::uint8_t> bytes;
};

// Writes every asset under `root`, creating folders as needed. Throws on failure.
void write_assets(const std::filesystem::path& root, const std::vector<Asset>& assets);

}  // namespace skin
