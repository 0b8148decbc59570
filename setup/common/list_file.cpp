/*
 * Loads a list as separate lines and makes a line fit to show in a message.
 */
#include "setup/common/list_file.h"

namespace setup {

std::string shownLine(std::string_view line) {
  constexpr std::size_t kMax = 80;
  std::string out;
  // The cast keeps CP1250 letters from 0x80 up from counting as negative and turning into '?'.
  for (char c : line.substr(0, kMax)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (line.size() > kMax) out += "...";
  return out;
}

std::optional<std::vector<std::string>> loadList(const sys::Folder& folder, std::string_view path) {
  const auto bytes = folder.readFile(path);
  if (!bytes) return std::nullopt;
  return sys::splitLines(*bytes);
}

}  // namespace setup
