#include "game/toolkit/sharper_backgrounds.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>

#include "game/toolkit/resources.h"
#include "platform/sys/files.h"
#include "skin/builtin.h"
#include "skin/fingerprint.h"

namespace shell {
namespace {

// The line of "Ostre" for the skin file `file`.
struct Listed {
  std::string stockFingerprint, resource;
};
std::optional<Listed> listed(std::string_view file) {
  const auto bytes = skin::builtin("Ostre");
  std::istringstream list(std::string(bytes.begin(), bytes.end()));
  std::string name;
  Listed line;
  while (list >> name >> line.stockFingerprint >> line.resource)
    if (name == file) return line;
  return std::nullopt;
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

void offerSharperBackground(ui::Image& image, std::string_view file, std::string_view windowsPath) {
  // Only the listed files are read a second time.
  const auto line = listed(file);
  if (!line) return;
  const auto content = sys::readFile(windowsPath);
  if (!content || !isStock(*line, bytesOf(*content))) return;
  std::string resource = line->resource;
  image.setSharper([resource = std::move(resource)]() -> gfx::Bitmap {
    // A drawing that cannot be decoded leaves the skin's own picture on show.
    try {
      return loadBitmapResource(resource);
    } catch (const std::exception&) {
      return {};
    }
  });
}

}  // namespace shell
