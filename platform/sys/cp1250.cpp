/*
 * Converts text between UTF-8 and CP1250 by way of Unicode code points, and maps case directly on
 * the code page's bytes. Both conversions go one character at a time through the header's table,
 * and toUtf8 builds its output with appendUtf8.
 */
#include "platform/sys/cp1250.h"

namespace sys::cp1250 {

void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    // U+0141 becomes 0xC5 0x81: the upper bits give 5, the low six give 1.
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  // decodeUtf8 moves i on by at least one byte, so the loop ends. Malformed input comes back as
  // U+FFFD, which the code page lacks, and is dropped.
  while (i < utf8.size())
    if (auto c = fromUnicode(decodeUtf8(utf8, i))) out.push_back(static_cast<char>(*c));
  return out;
}

std::string toUtf8(std::string_view cp) {
  std::string out;
  out.reserve(cp.size() * 2);
  for (unsigned char c : cp) {
    char32_t u = toUnicode(c);
    if (u == 0 && c != 0) u = 0xFFFD;  // a hole; byte 0 is U+0000
    appendUtf8(out, u);
  }
  return out;
}

namespace {
// Pairs of (upper, lower) for the letters above ASCII.
constexpr unsigned char kPairs[][2] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
    {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE},
};
}  // namespace

unsigned char toUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // From 0xE0 a lower-case letter lies 32 above its capital; 0xF7 (the division sign) and 0xFF
  // (the dot above) are not letters.
  if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return static_cast<unsigned char>(c - 32);
  for (auto& p : kPairs)
    if (p[1] == c) return p[0];
  return c;
}

unsigned char toLower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c < 0x80) return c;
  // Stops at 0xDE because 0xDF, the sharp s, has no capital here; 0xD7 is the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  for (auto& p : kPairs)
    if (p[0] == c) return p[1];
  return c;
}

}  // namespace sys::cp1250
