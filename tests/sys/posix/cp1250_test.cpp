/*
 * Checks the CP1250 conversions and case mapping against two outside references: iconv for the
 * byte-to-Unicode table and the C library's C.UTF-8 locale for upper and lower case. Two tests
 * walk all 256 byte values, so a single wrong table entry is reported with its byte. The others
 * pin hand-picked examples: literals, dropped characters, Polish letter pairs and characters
 * without case. Iconv holds one conversion descriptor per target encoding, and its empty result
 * marks a byte the code page leaves undefined.
 */
#include "platform/sys/cp1250.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <optional>
#include <string>

namespace cp = sys::cp1250;

namespace {

// glibc's own CP1250 table, one byte at a time; nothing for the code page's holes.
class Iconv {
 public:
  explicit Iconv(const char* to) : cd_(iconv_open(to, "CP1250")) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  // A copy would close the same descriptor a second time.
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> convert(unsigned char byte) {
    char in = static_cast<char>(byte);
    // One character needs four bytes in UTF-32LE and at most three in UTF-8. iconv writes no
    // closing zero, so the result is built from the range up to outPtr.
    char out[8];
    char* inPtr = &in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    // Puts the descriptor back into its initial state, so a byte that failed before cannot affect
    // this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
      return std::nullopt;
    return std::string(out, outPtr);
  }

 private:
  iconv_t cd_;
};

// The lowest byte comes first, so the loop starts at s[3]: AC 20 00 00 becomes 0x20AC. Needs four
// bytes, which the caller asserts beforehand.
char32_t fromUtf32le(const std::string& s) {
  char32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(s[i]);
  return u;
}

TEST(Cp1250, EveryByteAgreesWithIconv) {
  // Naming the byte order keeps iconv from putting a byte order mark in front, which would break
  // the size check of 4.
  Iconv utf32("UTF-32LE"), utf8("UTF-8");
  ASSERT_TRUE(utf32.valid() && utf8.valid());
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
    const std::string one(1, static_cast<char>(byte));
    const auto u32 = utf32.convert(byte);
    const auto u8 = utf8.convert(byte);
    ASSERT_EQ(u32.has_value(), u8.has_value());
    if (!u32) {
      EXPECT_EQ(cp::toUnicode(byte), 0u) << "a hole in the code page";
      EXPECT_EQ(cp::fromUtf8(cp::toUtf8(one)), "") << "a hole must not come back as a byte";
      continue;
    }
    ASSERT_EQ(u32->size(), 4u);
    EXPECT_EQ(cp::toUnicode(byte), fromUtf32le(*u32));
    EXPECT_EQ(cp::fromUnicode(fromUtf32le(*u32)), std::optional<unsigned char>(byte));
    EXPECT_EQ(cp::toUtf8(one), *u8);
    EXPECT_EQ(cp::fromUtf8(*u8), one);
  }
}

TEST(Cp1250, LiteralsAreConvertedAtCompileTime) {
  EXPECT_EQ(std::string("Wczytywanie..."_cp), "Wczytywanie...");
  // D is written as \x44 because a hex escape takes in all hex digits that follow it: \xD3D would
  // be one escape.
  EXPECT_EQ(std::string("ŁÓDŹ"_cp), "\xA3\xD3\x44\x8F");
  EXPECT_EQ(std::string("zażółć gęślą jaźń"_cp),
            "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
  EXPECT_EQ(std::string(""_cp), "");
}

TEST(Cp1250, FromUtf8DropsWhatTheCodePageCannotHold) {
  struct Case {
    const char* utf8;
    std::string cp;
  };
  const Case cases[] = {
      {"€", "\x80"},
      {"a中b", "ab"},
      {"😀!", "!"},                 // four-byte sequence
      {"x\xC3", "x"},               // cut-off sequence
      {"\xB3y", "y"},               // stray continuation byte
      {"Źdźbło", "\x8F\x64\x9F\x62\xB3o"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp::fromUtf8(c.utf8), c.cp) << c.utf8;
}

struct CasePair {
  unsigned char lower, upper;
};

TEST(Cp1250, PolishAndAsciiLettersChangeCase) {
  const CasePair pairs[] = {
      {185, 165}, {230, 198}, {234, 202}, {179, 163}, {241, 209},  // ą ć ę ł ń
      {243, 211}, {156, 140}, {159, 143}, {191, 175},              // ó ś ź ż
      {'a', 'A'}, {'m', 'M'}, {'z', 'Z'},
  };
  for (auto [lower, upper] : pairs) {
    SCOPED_TRACE(testing::Message() << int(lower) << "/" << int(upper));
    EXPECT_EQ(cp::toUpper(lower), upper);
    EXPECT_EQ(cp::toLower(upper), lower);
    EXPECT_EQ(cp::toUpper(upper), upper);
    EXPECT_EQ(cp::toLower(lower), lower);
  }
}

TEST(Cp1250, NonLettersKeepTheirCase) {
  // Neighbours of the letter ranges, the multiplication and division signs
  // among the accented letters, and letters without a partner in the page.
  const unsigned char same[] = {'|', '@', '[', '`', '{', '0', ' ', 0xF7, 0xD7,
                                0xFF, 0xDF, 0xB5, 0x80, 0xA0, 0x00};
  for (unsigned char c : same) {
    EXPECT_EQ(cp::toUpper(c), c) << int(c);
    EXPECT_EQ(cp::toLower(c), c) << int(c);
  }
}

// Every byte against the C library's Unicode case mapping: catches a wrong
// pair among the Czech, Slovak and Hungarian letters too.
TEST(Cp1250, CaseMappingAgreesWithUnicode) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (!utf8) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t u = cp::toUnicode(byte);
    // A partner outside the code page leaves the byte as it is.
    const auto mapped = [&](wint_t m) { return cp::fromUnicode(m).value_or(byte); };
    // toUnicode gives 0 for the holes and for byte 0 itself; both are expected back unchanged.
    const unsigned char upper = u ? mapped(towupper_l(u, utf8)) : byte;
    const unsigned char lower = u ? mapped(towlower_l(u, utf8)) : byte;
    EXPECT_EQ(cp::toUpper(byte), upper) << "byte " << b;
    EXPECT_EQ(cp::toLower(byte), lower) << "byte " << b;
  }
  freelocale(utf8);
}

}  // namespace
