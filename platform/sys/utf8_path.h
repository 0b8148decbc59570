#pragma once
// Native paths from and to UTF-8 text. A path made from a plain std::string
// takes the string in the system's narrow encoding, which on Windows is an
// ANSI code page, not UTF-8; these go through char8_t, which every platform
// reads as UTF-8.
#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

inline std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace sys
