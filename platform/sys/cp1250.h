#pragma once
// Code page 1250 is the game's text encoding; UTF-8 exists only at the edges
// (fonts, file names on disk, text input). Polish literals are written in UTF-8
// in the source and turned into CP1250 at compile time with the _cp literal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys::cp1250 {

// Unicode code point of every CP1250 byte from 0x80; 0 where the code page has a hole.
inline constexpr std::array<char32_t, 128> kHigh = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr char32_t toUnicode(unsigned char c) { return c < 0x80 ? c : kHigh[c - 0x80]; }

constexpr std::optional<unsigned char> fromUnicode(char32_t u) {
  if (u < 0x80) return static_cast<unsigned char>(u);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i], advancing i; malformed bytes give U+FFFD.
constexpr char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t u = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return u;
}

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t u);

// Characters that CP1250 cannot hold are dropped.
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view cp);

// Case mapping of the letters of the code page (Polish and the other Central
// European letters), used for case-insensitive file names and typed letters.
unsigned char toUpper(unsigned char c);
unsigned char toLower(unsigned char c);

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <std::size_t N>
struct Literal {
  char text[N]{};
  std::size_t size = 0;
  operator std::string() const { return std::string(text, size); }
  operator std::string_view() const { return std::string_view(text, size); }
  std::string str() const { return std::string(text, size); }
};

template <Utf8Literal S>
consteval auto makeLiteral() {
  Literal<sizeof(S.text)> out;
  std::string_view in(S.text, sizeof(S.text) - 1);
  std::size_t i = 0;
  while (i < in.size()) {
    auto c = fromUnicode(decodeUtf8(in, i));
    if (!c) throw "character outside code page 1250";
    out.text[out.size++] = static_cast<char>(*c);
  }
  return out;
}

}  // namespace sys::cp1250

// "Wyjście"_cp is the CP1250 text of the UTF-8 literal, converted by the compiler.
template <sys::cp1250::Utf8Literal S>
consteval auto operator""_cp() {
  return sys::cp1250::makeLiteral<S>();
}
