/*
 * Brings CP1250 names and UTF-8 disk names to the same lower-case CP1250 form, so that a plain
 * string comparison matches them.
 */
#include "platform/sys/name_match.h"

#include "platform/sys/cp1250.h"

namespace sys::names {

std::string fold(std::string_view cp) {
  std::string out(cp);
  for (char& c : out) c = static_cast<char>(cp1250::toLower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> foldDiskName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // decodeUtf8 advances `i`; one character that does not fit rejects the whole name.
    auto c = cp1250::fromUnicode(cp1250::decodeUtf8(utf8, i));
    if (!c) return std::nullopt;
    out.push_back(static_cast<char>(cp1250::toLower(*c)));
  }
  return out;
}

}  // namespace sys::names
