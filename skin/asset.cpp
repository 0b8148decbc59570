/*
 * Writes the assets in order, replacing existing files; a failure throws and leaves those already
 * written on disk.
 */
#include "skin/asset.h"

#include <fstream>
#include <stdexcept>

namespace skin {

void write_assets(const std::filesystem::path& root, const std::vector<Asset>& assets) {
  for (const Asset& asset : assets) {
    const std::filesystem::path target = root / asset.path;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(asset.bytes.data()), static_cast<std::streamsize>(asset.bytes.size()));
    // Closing flushes the buffer, so the check below covers opening, writing and flushing.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + target.string());
  }
}

}  // namespace skin
