/*
 * Converts registry text between UTF-8, UTF-16LE and CP1250. registryUnicode and registryByte are
 * a pair that settles the bytes CP1250 leaves unassigned, and both conversions to CP1250 send
 * their characters through registryByte. utf16CodePoints joins the units for the two UTF-16
 * functions, which differ in output encoding and in what they do with a final NUL.
 */
#include "platform/sys/reg_text.h"

#include <string>

#include "platform/sys/cp1250.h"

namespace sys::regfile {

bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    // decodeUtf8 gives U+FFFD for malformed input; a real U+FFFD is written EF BF BD.
    if (cp1250::decodeUtf8(s, i) == 0xFFFD && s.substr(start, i - start) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

char32_t registryUnicode(unsigned char c) {
  const char32_t u = cp1250::toUnicode(c);
  return u == 0 ? c : u;
}

std::optional<unsigned char> registryByte(char32_t u) {
  // Mirrors registryUnicode: 0x81 has no character, so U+0081 becomes byte 0x81 here, before
  // fromUnicode is asked.
  if (u >= 0x80 && u < 0xA0 && cp1250::toUnicode(static_cast<unsigned char>(u)) == 0)
    return static_cast<unsigned char>(u);
  return cp1250::fromUnicode(u);
}

std::string toCp(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size())
    if (auto c = registryByte(cp1250::decodeUtf8(utf8, i))) out += static_cast<char>(*c);
  return out;
}

namespace {

// UTF-16LE bytes as code points, surrogate pairs joined; an odd last byte is dropped.
std::u32string utf16CodePoints(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t u = unit(i);
    // A surrogate without its partner is kept as it stands. The units D83D DE00 give 0x10000 +
    // 0xF400 + 0x200 = 0x1F600.
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    out += u;
  }
  return out;
}

}  // namespace

std::string fromUtf16(std::string_view bytes) {
  std::u32string points = utf16CodePoints(bytes);
  // Takes off one NUL at most; data stored without one loses nothing.
  if (!points.empty() && points.back() == 0) points.pop_back();
  std::string out;
  for (char32_t u : points)
    if (auto c = registryByte(u)) out += static_cast<char>(*c);
  return out;
}

std::string utf16FileToUtf8(std::string_view bytes) {
  std::string out;
  for (char32_t u : utf16CodePoints(bytes)) cp1250::appendUtf8(out, u);
  return out;
}

}  // namespace sys::regfile
