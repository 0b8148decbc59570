// The programs' icons the build draws into icons/: every PNG size, the SVG and
// the Windows icon file with its bitmaps and its PNG, for each of the three.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The path is built once, on the first call, so TRVL_BUILD must be set before any test asks for
// it.
const fs::path& icon_dir() {
  static const fs::path dir = fs::path(std::getenv("TRVL_BUILD")) / "icons";
  return dir;
}

// A file that cannot be opened reads as empty, which the callers' size and signature checks then
// reject.
std::vector<std::uint8_t> read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes from the highest byte down, so 28 00 00 00 gives 40. It takes at most 4 bytes, and at()
// throws past the end, which fails the test instead of reading stray memory.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b.at(at)) << 24 | std::uint32_t(b.at(at + 1)) << 16 | std::uint32_t(b.at(at + 2)) << 8 | b.at(at + 3);
}

// Asking for 24 bytes covers the signature and also the width at 16 and height at 20, which
// callers read next. The offset lets the same check look inside an icon file.
bool is_png(const std::vector<std::uint8_t>& b, std::size_t at = 0) {
  static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < at + 24) return false;
  return std::equal(std::begin(signature), std::end(signature), b.begin() + static_cast<std::ptrdiff_t>(at));
}

const char* const kNames[] = {"tramvel", "tramvel-settings", "tramvel-setup"};

TEST(Icons, EveryNameHasEachSizeAsPngWithAlpha) {
  for (const char* name : kNames)
    for (int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(size));
      const auto png = read(icon_dir() / (std::string(name) + "-" + std::to_string(size) + ".png"));
      ASSERT_TRUE(is_png(png));
      EXPECT_EQ(be32(png, 16), std::uint32_t(size));  // IHDR width
      EXPECT_EQ(be32(png, 20), std::uint32_t(size));  // and height
      // Byte 24 is the bit depth and byte 25 the colour type, where 6 means colour with alpha.
      EXPECT_EQ(png.at(25), 6) << "RGBA";
    }
}

TEST(Icons, SvgIsTheLargeDrawingOn256Units) {
  for (const char* name : kNames) {
    const auto svg = read(icon_dir() / (std::string(name) + ".svg"));
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("<svg"), std::string::npos) << name;
    EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos) << name;
  }
}

// The icon file: 16 to 64 pixels as 32-bit bitmaps (colour rows and mask rows,
// the mask set exactly where the picture is see-through), 256 as a PNG.
TEST(Icons, IcoHoldsBitmapsWithAlphaAndA256Png) {
  // The order must match the entries in the icon file, since entry i is compared with kSizes[i].
  // 128 exists only as a separate PNG.
  const int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  std::set<std::vector<std::uint8_t>> distinct;
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const auto ico = read(icon_dir() / (std::string(name) + ".ico"));
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(le(ico, 0, 2), 0u);
    EXPECT_EQ(le(ico, 2, 2), 1u) << "an icon";
    ASSERT_EQ(le(ico, 4, 2), std::size(kSizes));
    // The first picture follows the 6-byte header and eight 16-byte entries, at offset 134.
    std::size_t expected_offset = 6 + 16 * std::size(kSizes);
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
      const int size = kSizes[i];
      SCOPED_TRACE(size);
      const std::size_t entry = 6 + 16 * i;
      // The size field is one byte, so 256 is stored as 0, which the remainder gives.
      EXPECT_EQ(ico.at(entry), size % 256);
      EXPECT_EQ(ico.at(entry + 1), size % 256);
      EXPECT_EQ(le(ico, entry + 6, 2), 32u);
      const std::uint32_t length = le(ico, entry + 8, 4);
      const std::uint32_t offset = le(ico, entry + 12, 4);
      EXPECT_EQ(offset, expected_offset) << "entries follow one another";
      expected_offset += length;
      // Widening before the sum keeps two large 32-bit values from wrapping round and passing the
      // bound.
      ASSERT_LE(std::size_t(offset) + length, ico.size());
      if (size == 256) {
        ASSERT_TRUE(is_png(ico, offset));
        EXPECT_EQ(be32(ico, offset + 16), 256u);
        continue;
      }
      EXPECT_FALSE(is_png(ico, offset));
      EXPECT_EQ(le(ico, offset, 4), 40u);
      EXPECT_EQ(le(ico, offset + 4, 4), std::uint32_t(size));
      // The header's height counts the colour rows and the mask rows together, so a 16-pixel icon
      // states 32.
      EXPECT_EQ(le(ico, offset + 8, 4), std::uint32_t(2 * size)) << "colour and mask rows";
      EXPECT_EQ(le(ico, offset + 14, 2), 32u);
      const std::size_t pixels = offset + 40;
      // A mask row holds one bit per pixel, rounded up to 4 bytes: 4 bytes for size 16, 8 for size
      // 40. The whole 16-pixel picture is then 40 + 1024 + 64 = 1128 bytes.
      const std::size_t mask_stride = (size + 31) / 32 * 4;
      ASSERT_EQ(length, 40 + size * size * 4 + mask_stride * size);
      int see_through = 0, opaque = 0, mask_mismatches = 0;
      for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
          const std::uint8_t alpha = ico.at(pixels + (std::size_t(row) * size + x) * 4 + 3);
          see_through += alpha == 0;
          opaque += alpha == 255;
          const std::size_t mask = pixels + std::size_t(size) * size * 4 + row * mask_stride + x / 8;
          // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of the row's second byte.
          // Colour and mask rows run in the same order, so one row index serves both.
          const bool masked = ico.at(mask) & (0x80 >> (x % 8));
          mask_mismatches += masked != (alpha == 0);
        }
      EXPECT_GT(opaque, size * size / 3) << "a solid picture";
      EXPECT_EQ(mask_mismatches, 0);
      // Every picture is drawn to its edges but rounded or shaped: its corner shows through.
      EXPECT_EQ(ico.at(pixels + 3), 0) << "the bottom-left corner is see-through";
      // Only the 1024 colour bytes of the smallest size go into the set. Equal pictures collapse
      // into one element, which makes the final count fall short.
      if (size == 16) distinct.insert(std::vector<std::uint8_t>(ico.begin() + pixels, ico.begin() + pixels + 16 * 16 * 4));
    }
  }
  EXPECT_EQ(distinct.size(), std::size(kNames)) << "each program has its own icon";
}

}  // namespace
