#include "skin/builtin.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/gfx/png_decoder.h"
#include "skin/picture.h"

namespace {

using skin_test::decode;

struct Expected {
  const char* name;
  int width;
  int height;
};

constexpr Expected kPictures[] = {
    {"0BIT", 179, 261},        {"1BIT", 179, 261},        {"2BIT", 179, 261}, {"3BIT", 179, 261},
    {"4BIT", 179, 261},        {"5BIT", 179, 261},        {"6BIT", 179, 261}, {"7BIT", 179, 261},
    {"8BIT", 179, 261},        {"9BIT", 179, 261},        {"ID_MYCURSOR", 32, 32},
    {"PasekTytulu", 556, 24},  {"PasekAutorzy", 287, 24}, {"PasekWyjscie", 344, 24}, {"PasekUsunwynik", 326, 24},
    {"max", 12, 11},           {"min", 12, 11},           {"LoadIMG", 278, 36},
    {"TablicaLatwy", 152, 142}, {"TablicaSredni", 152, 142}, {"TablicaTrudny", 152, 142},
    {"Biurko", 290, 130},       {"TabelaWynikow", 400, 150}, {"RamkaPoziomu", 164, 45},
    {"RamkaGrupy", 120, 90},
};

// PNG keeps the executable small; the cursor stays a bitmap for the window
// system's cursor path. Either way 24 bits, so the key colour is exact.
TEST(BuiltinPictures, EveryNameDecodesAs24BitPngOfItsSizeAndTheCursorAsBmp) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(e.name);
    const auto bytes = skin::builtin(e.name);
    ASSERT_GE(bytes.size(), 2u);
    if (std::string_view(e.name) == "ID_MYCURSOR") {
      EXPECT_EQ(bytes[0], 'B');
      EXPECT_EQ(bytes[1], 'M');
    } else {
      EXPECT_TRUE(gfx::isPng(bytes));
    }
    const auto picture = decode(e.name);
    ASSERT_TRUE(picture.valid()) << SDL_GetError();
    EXPECT_EQ(picture.width, e.width);
    EXPECT_EQ(picture.height, e.height);
    EXPECT_EQ(picture.bits_per_pixel, 24);
  }
}

// Each but the cursor (the backend enlarges that) is drawn at 2x and 3x too,
// its design size times the scale, and keyed where the picture is.
TEST(BuiltinPictures, EveryPictureButTheCursorHasDrawingsAtTwiceAndThriceItsSize) {
  for (const Expected& e : kPictures) {
    for (const int scale : {2, 3}) {
      const std::string name = std::string(e.name) + "_x" + std::to_string(scale);
      SCOPED_TRACE(name);
      const auto png = skin::builtin(name);
      if (std::string_view(e.name) == "ID_MYCURSOR") {
        EXPECT_TRUE(png.empty());
        continue;
      }
      const gfx::Bitmap drawing = gfx::decodeBuiltinPng(png, name);
      EXPECT_EQ(drawing.size(), (gfx::Size{e.width * scale, e.height * scale}));
      const auto picture = decode(e.name);
      const skin_test::Rgb corner = picture.at(0, picture.height - 1);
      EXPECT_EQ(drawing.pixel(0, drawing.height() - 1), gfx::Color(corner.r, corner.g, corner.b));
    }
  }
}

TEST(BuiltinPictures, UnknownNamesGiveAnEmptySpan) {
  // Near misses of real names: an extra digit, an added extension, a missing digit and a trailing
  // space, so a prefix or trimmed match would fail here.
  for (const char* name : {"", "10BIT", "0BIT.bmp", "BIT", "PasekTytulu "}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(skin::builtin(name).empty());
  }
}

}  // namespace
