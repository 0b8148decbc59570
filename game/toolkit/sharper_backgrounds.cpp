#include "game/toolkit/sharper_backgrounds.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game/toolkit/resources.h"
#include "platform/sys/files.h"
#include "skin/builtin.h"
#include "skin/fingerprint.h"

namespace toolkit {
namespace {

// A line of "Ostre": a skin file, the stock file's fingerprint, the drawing.
struct Listed {
  std::string file, stockFingerprint, resource;
};

// "Ostre" as built in, read once.
const std::vector<Listed>& sharperList() {
  static const std::vector<Listed> list = [] {
    const auto bytes = skin::builtin("Ostre");
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<Listed> lines;
    Listed line;
    while (text >> line.file >> line.stockFingerprint >> line.resource) lines.push_back(line);
    return lines;
  }();
  return list;
}

bool isStock(const Listed& line, std::span<const std::uint8_t> bytes) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(skin::fingerprint(bytes)));
  return line.stockFingerprint == hex;
}

std::span<const std::uint8_t> bytesOf(const std::string& content) {
  return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

}  // namespace

std::function<gfx::Bitmap()> sharperDrawingOf(std::string_view file, std::string_view windowsPath) {
  const auto& list = sharperList();
  const auto line = std::find_if(list.begin(), list.end(), [file](const Listed& l) { return l.file == file; });
  if (line == list.end()) return {};
  const auto content = sys::readFile(windowsPath);
  if (!content || !isStock(*line, bytesOf(*content))) return {};
  return [resource = line->resource]() -> gfx::Bitmap {
    // A drawing that cannot be decoded leaves the skin's own picture on show.
    try {
      return loadBitmapResource(resource);
    } catch (const std::exception&) {
      return {};
    }
  };
}

}  // namespace toolkit
