// Pictures, text and shapes on Windows: WIC's decoders, GDI's fonts and our
// own painting where Linux has Cairo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/readable_file.h"
#include "sys/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_sys::TempFolder;

// Writes `v` lowest byte first over four bytes that must already be there, since nothing is
// appended: 70 becomes 46 00 00 00 in hex.
void put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}

TEST(WicPictures, BitmapsOfEachLayoutDecodeToTheirPixels) {
  TempFolder tmp;
  gfx::Bitmap written(3, 2);
  written.setPixel(0, 0, gfx::Color(0x123456)), written.setPixel(2, 1, gfx::Color(0xFF0080));
  gfx::saveBmp(written, tmp.path() / "a.bmp");
  EXPECT_EQ(gfx::loadPicture(tmp.path() / "a.bmp", "a.bmp"), written);

  // 8 bits with a palette, stored top-down: row 0 is red, green; row 1 blue, white.
  std::string b(54, '\0');
  // Each entry is blue, green, red and an unused byte, so 00 00 FF 00 is red. The explicit length
  // is needed because the literal begins with a zero byte and would otherwise give an empty
  // string.
  const std::string palette("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 16);
  // A bitmap row is padded to a multiple of four bytes, hence two palette indices and two zeros
  // for each row.
  const std::string rows("\x00\x01\x00\x00\x02\x03\x00\x00", 8);
  b[0] = 'B', b[1] = 'M';
  // The file is 78 bytes long: 54 of headers, 16 of palette and 8 of pixels. The pixels therefore
  // start at 70, and the width is 2.
  put32(b, 2, 54 + 16 + 8), put32(b, 10, 54 + 16), put32(b, 14, 40), put32(b, 18, 2);
  // A negative height marks the rows as stored top-down; -2 wraps to 0xFFFFFFFE, which is its
  // 32-bit pattern in the header.
  put32(b, 22, static_cast<std::uint32_t>(-2));
  b[26] = 1, b[28] = 8;
  // The palette has four colours. A zero here would mean the full 256 of an 8-bit bitmap, and the
  // pixel rows would be taken for palette entries.
  put32(b, 46, 4);
  b += palette + rows;
  const gfx::Bitmap p = gfx::decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), "p");
  ASSERT_EQ(p.size(), (gfx::Size{2, 2}));
  EXPECT_EQ(p.pixel(0, 0), gfx::Color(0xFF0000));
  EXPECT_EQ(p.pixel(1, 0), gfx::Color(0x00FF00));
  EXPECT_EQ(p.pixel(0, 1), gfx::Color(0x0000FF));
  EXPECT_EQ(p.pixel(1, 1), gfx::Color(0xFFFFFF));
  EXPECT_EQ(p.data()[0] >> 24, 0xFFu) << "opaque";
}

// The skin's JPEG pictures, as the build wrote them, decode to their size.
TEST(WicPictures, TheSkinsJpegPicturesDecode) {
  // TRVL_DIST must be set in the environment before the test runs, as the path is built straight
  // from it.
  const fs::path images = fs::path(std::getenv("TRVL_DIST")) / "DATA" / "images";
  int decoded = 0;
  for (const auto& entry : fs::directory_iterator(images)) {
    sys::ReadableFile file(entry.path());
    const auto header = gfx::readPictureHeader([&](std::uint64_t at, std::size_t n) { return file.readAt(at, n); });
    // The kind is read from the file's header and not from its name, so a JPEG under another
    // extension is still tested and the rest are passed over.
    if (!header || header->kind != gfx::PictureKind::Jpeg) continue;
    const gfx::Bitmap picture = gfx::loadPicture(entry.path(), "skin");
    EXPECT_EQ(picture.size(), (gfx::Size{header->width, header->height})) << entry.path();
    // A decoder that returned a blank picture of the right size would pass the size check; the
    // corner differing from the centre rules that out.
    EXPECT_NE(picture.pixel(0, 0), picture.pixel(picture.width() / 2, picture.height() / 2)) << entry.path();
    ++decoded;
  }
  // Without this count the test would pass on a folder holding no JPEG at all.
  EXPECT_GT(decoded, 0);
}

// WIC's JPEG decoder refuses a picture cut short (it decodes the whole
// picture as it starts), so the loading window reports it.
TEST(WicPictures, AJpegPictureCutShortFails) {
  std::ifstream in(fs::path(std::getenv("TRVL_DIST")) / "DATA" / "images" / "Menu.djs", std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(whole.size(), 10000u);
  // One cut leaves most of the coded data and the other less than a third: of 10001 bytes, 7500
  // and 3000 are kept.
  for (const std::size_t kept : {whole.size() * 3 / 4, whole.size() * 3 / 10}) {
    TempFolder tmp;
    tmp.touch("Menu.jpg", whole.substr(0, kept));
    try {
      gfx::loadPicture(tmp.path() / "Menu.jpg", "Menu.jpg");
      ADD_FAILURE() << "decoded " << kept << " of " << whole.size() << " bytes";
    } catch (const gfx::PictureError& e) {
      EXPECT_NE(std::string(e.what()).find("Nie można odczytać obrazka \"Menu.jpg\""), std::string::npos)
          << e.what();
    }
  }
}

TEST(WicPictures, WhatIsNoPictureFailsWithItsReason) {
  TempFolder tmp;
  tmp.mkdir("folder.bmp");
  // These four bytes begin like a JPEG but stop before any frame header, so there is no size to
  // read. "missing.bmp" is not created at all.
  tmp.touch("cut.jpg", std::string("\xFF\xD8\xFF\xE0", 4));
  for (const char* name : {"missing.bmp", "folder.bmp", "cut.jpg"})
    EXPECT_THROW(gfx::loadPicture(tmp.path() / name, name), gfx::PictureError) << name;
}

TEST(GdiText, PolishTextIsMeasuredAndDrawnInsideItsClip) {
  gfx::Fonts fonts;
  const gfx::Font font{"Arial", -16, false, false, false, gfx::colors::black};
  const std::string text = "Żółw"_cp;
  const gfx::Size size = fonts.measure(text, font);
  EXPECT_GT(size.width, 20);
  EXPECT_GE(size.height, 16);
  // Doubling the text must widen it, so a measurement that ignores the text's length fails.
  EXPECT_GT(fonts.measure(text + text, font).width, size.width);

  gfx::Bitmap target(100, 40, gfx::colors::white);
  fonts.draw(target, gfx::Rect{0, 0, 100, 40}, {10, 10}, text, font);
  int inked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x)
      if (target.pixel(x, y) != gfx::colors::white) {
        ++inked;
        // The left, top and bottom bounds are exact, while the right one allows the text's height
        // as slack beyond the measured width.
        EXPECT_TRUE(x >= 10 && y >= 10 && x < 10 + size.width + size.height && y < 10 + size.height) << x << "," << y;
      }
  // The bounds above are checked only for inked pixels, so a draw that painted nothing would pass
  // without this.
  EXPECT_GT(inked, 30);

  // The text starts at 10 and is more than 20 wide, so a clip ending at 15 must cut through it;
  // every column from 15 on has to stay white.
  gfx::Bitmap clipped(100, 40, gfx::colors::white);
  fonts.draw(clipped, gfx::Rect{0, 0, 15, 40}, {10, 10}, text, font);
  for (int y = 0; y < 40; ++y)
    for (int x = 15; x < 100; ++x) EXPECT_EQ(clipped.pixel(x, y), gfx::colors::white);
}

TEST(OwnPainting, AnEllipseIsFilledInsideAntialiasedAtItsEdgeAndLeavesTheCorners) {
  gfx::Fonts fonts;
  gfx::Bitmap target(40, 20, gfx::colors::white);
  gfx::Canvas canvas(target, fonts);
  canvas.drawShape(gfx::ShapeKind::Ellipse, {0, 0, 40, 20}, {gfx::colors::black, 1, false}, {gfx::Color(0xFF0000), false});
  EXPECT_EQ(target.pixel(20, 10), gfx::Color(0xFF0000));
  EXPECT_EQ(target.pixel(0, 0), gfx::colors::white);
  EXPECT_EQ(target.pixel(39, 19), gfx::colors::white);
  bool grey = false;
  for (int x = 0; x < 40; ++x) {
    // Row 2 crosses the curve near columns 7 and 33. A pixel there that is neither white, outline
    // black nor fill red can only be a blend.
    const gfx::Color c = target.pixel(x, 10 - 8);
    grey = grey || (c != gfx::colors::white && c != gfx::colors::black && c != gfx::Color(0xFF0000));
  }
  EXPECT_TRUE(grey) << "the edge is antialiased";
}

TEST(OwnPainting, SmoothScalingKeepsFlatColoursAndBlendsBetweenThem) {
  gfx::Bitmap two(2, 1);
  two.setPixel(0, 0, gfx::Color(0x000000));
  two.setPixel(1, 0, gfx::Color(0xFFFFFF));
  gfx::Fonts fonts;
  gfx::Bitmap wide(8, 2);
  // Enlarged four times, the two source pixels have their centres at 2 and 6. Column 4, centred at
  // 4.5, lies between them and must be a mixture, while columns 0 and 7 lie outside and keep their
  // pure colours.
  gfx::Canvas(wide, fonts).drawBitmap(two, {0, 0, 8, 2}, false);
  EXPECT_EQ(wide.pixel(0, 0), gfx::Color(0x000000));
  EXPECT_EQ(wide.pixel(7, 1), gfx::Color(0xFFFFFF));
  const std::uint32_t middle = wide.pixel(4, 0).rgb & 255;
  EXPECT_GT(middle, 0u);
  EXPECT_LT(middle, 255u);
}

}  // namespace
