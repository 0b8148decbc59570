/*
 * Lists a folder's subfolders by resolving the Windows path, keeping the entries that are folders
 * and converting their UTF-8 names to CP1250. The sort compares lower-case copies, so the returned
 * names keep their own letter case.
 */
#include "platform/sys/folders.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"
#include "platform/sys/utf8_path.h"

namespace fs = std::filesystem;

namespace sys {
namespace {

// The CP1250 form of an on-disk name, or nothing when a character does not fit.
std::optional<std::string> cp1250Name(const std::string& utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // decodeUtf8 moves `i` past the character it reads, which is what advances the loop.
    auto c = cp1250::fromUnicode(cp1250::decodeUtf8(utf8, i));
    if (!c) return std::nullopt;
    out.push_back(static_cast<char>(*c));
  }
  return out;
}

std::string folded(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(cp1250::toLower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::vector<std::string> listFolders(std::string_view windowsPath) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(resolve(windowsPath), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // An entry whose type cannot be read is skipped; its separate error code keeps the listing
    // going.
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    if (auto name = cp1250Name(utf8Of(it->path().filename()))) names.push_back(std::move(*name));
  }
  // Names equal after folding are ordered by their own bytes, so "DATA" comes before "Data"
  // whatever order the disk lists them in.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = folded(a), fb = folded(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

}  // namespace sys
