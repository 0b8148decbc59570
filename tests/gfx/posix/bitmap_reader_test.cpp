// The bitmaps are read by SDL's own reader, without SDL_image: every stock
// picture, and a bitmap of each layout a skin may use, decodes to the pixels
// SDL_image's reader gave, and a hostile header is refused (or read within
// the size it claims), never read past.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bitmap_bytes.h"
#include "platform/gfx/picture.h"

namespace {

namespace fs = std::filesystem;

using testing_gfx::put16;
using testing_gfx::put32;
using testing_gfx::bitmapBytes;

// Four bytes a colour, the last one zero. The casts wrap modulo 256, so entry 7 starts with 7 * 37
// = 259, stored as 3. As 37 is odd, the first byte differs in all 256 entries of a full palette,
// and a wrong index shows as a wrong colour.
std::string palette(int colours) {
  std::string p;
  for (int i = 0; i < colours; ++i) p += {static_cast<char>(i * 37), static_cast<char>(255 - i * 11), static_cast<char>(i * 5), '\0'};
  return p;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The pixels SDL_image's reader gave, converted as the game converts them.
std::optional<gfx::Bitmap> bySdlImage(const std::string& bytes) {
  // Reads the caller's bytes in place without copying them, so they must outlive the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_LoadBMP_RW(rw));
  // The loader leaves the stream open, so it is closed here whether or not loading worked; the
  // surface has its own pixels by then.
  SDL_RWclose(rw);
  if (!loaded) return std::nullopt;
  gfx::Bitmap out(loaded->w, loaded->h);
  // A surface laid over out's own memory, with rows of width * 4 bytes: the blit writes straight
  // into the bitmap, and freeing the surface leaves those pixels alone.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> target(SDL_CreateRGBSurfaceWithFormatFrom(
      out.data(), out.width(), out.height(), 32, out.width() * 4, SDL_PIXELFORMAT_ARGB8888));
  // Without blending or a colour key the blit copies each pixel as it is, rather than mixing it
  // with, or leaving, what the target held.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SDL_SetColorKey(loaded.get(), SDL_FALSE, 0);
  if (!target || SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
  // Makes each pixel opaque, so a comparison turns on colour alone, whatever the source had in its
  // fourth byte.
  for (std::size_t i = 0, n = static_cast<std::size_t>(out.width()) * out.height(); i < n; ++i)
    out.data()[i] |= 0xFF000000u;
  return out;
}

// The name serves only to identify the picture in an error; the format has to be told from the
// bytes.
gfx::Bitmap decoded(const std::string& bytes, const std::string& name) {
  return gfx::decodePicture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, name);
}

TEST(BitmapReader, EveryStockPictureDecodesAsSdlImageDecodedIt) {
  const fs::path images = fs::path(TRVL_DIST_DIR) / "DATA" / "images";
  int bitmaps = 0;
  for (const auto& entry : fs::directory_iterator(images)) {
    // The comparison respects letter case, and files with other extensions, such as the .djs ones,
    // are passed over.
    if (entry.path().extension() != ".dje") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto reference = bySdlImage(bytes);
    // The reference must decode first; otherwise there is nothing to compare with, and SDL_image's
    // own message says why.
    ASSERT_TRUE(reference) << IMG_GetError();
    EXPECT_TRUE(decoded(bytes, entry.path().filename().string()) == *reference);
    ++bitmaps;
  }
  // Without this a wrong or nearly empty folder would pass, since the loop would have compared
  // little or nothing.
  EXPECT_GT(bitmaps, 50) << "the stock skin's bitmaps were not found in " << images;
}

// The bytes contain zeros, so the literals that fill them are built with an explicit length; a
// plain literal would end at its first zero.
struct Layout {
  const char* what;
  std::string bytes;
};

TEST(BitmapReader, EachLayoutDecodesAsSdlImageDecodedIt) {
  // Rows are padded to four bytes; 3 × 2 pixels unless said.
  const std::string masks565("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00", 12);
  const std::string masks32("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00", 12);
  // Padding decides the data lengths: at 24 bits a row is 3 * 3 = 9 bytes, padded to 12, so two
  // rows take 24; at 16 bits it is 6 padded to 8, so 16. A negative height marks rows stored from
  // the top down. The short palettes make the header give a colour count below what the bit depth
  // allows.
  const std::vector<Layout> layouts = {
      {"1 bit", bitmapBytes(3, 2, 1, 0, palette(2), std::string("\xA0\0\0\0\x40\0\0\0", 8))},
      {"4 bits", bitmapBytes(3, 2, 4, 0, palette(16), std::string("\x1F\x30\0\0\xE2\x50\0\0", 8))},
      {"8 bits, a short palette", bitmapBytes(3, 2, 8, 0, palette(4), std::string("\0\1\2\0\3\2\1\0", 8))},
      {"8 bits top-down", bitmapBytes(3, -2, 8, 0, palette(256), std::string("\x10\x80\xFF\0\x01\x02\x03\0", 8))},
      {"8 bits run-length", bitmapBytes(3, 2, 8, 1, palette(4), std::string("\x03\x01\0\0\x02\x02\x01\x03\0\x01", 10))},
      {"4 bits run-length", bitmapBytes(3, 2, 4, 2, palette(16), std::string("\x03\x12\0\0\x03\x45\0\x01", 8))},
      {"16 bits 5-5-5", bitmapBytes(3, 2, 16, 0, "", std::string("\x1F\x00\xE0\x03\x00\x7C\0\0\xFF\x7F\x00\x00\x10\x42\0\0", 16))},
      {"16 bits 5-6-5 masks", bitmapBytes(3, 2, 16, 3, masks565, std::string("\x1F\x00\xE0\x07\x00\xF8\0\0\xFF\xFF\x00\x00\x10\x84\0\0", 16))},
      {"24 bits", bitmapBytes(3, 2, 24, 0, "", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0\xFF\xFE\xFD\x10\x20\x30\x40\x50\x60\0\0\0", 24))},
      {"24 bits top-down", bitmapBytes(3, -2, 24, 0, "", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0\xFF\xFE\xFD\x10\x20\x30\x40\x50\x60\0\0\0", 24))},
      {"32 bits", bitmapBytes(3, 2, 32, 0, "", std::string("\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\0\xFF\xFE\xFD\0\x10\x20\x30\0\x40\x50\x60\0", 24))},
      {"32 bits with masks", bitmapBytes(3, 2, 32, 3, masks32, std::string("\x01\x02\x03\x80\x04\x05\x06\0\x07\x08\x09\xFF\xFF\xFE\xFD\0\x10\x20\x30\0\x40\x50\x60\0", 24))},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.what);
    const auto reference = bySdlImage(l.bytes);
    ASSERT_TRUE(reference) << IMG_GetError();
    EXPECT_TRUE(decoded(l.bytes, "a.bmp") == *reference);
  }
}

// Headers that lie about what follows: each is refused as a damaged picture,
// or read as a picture of the size it claims (a run-length stream that ends
// early leaves the rest of its picture blank); AddressSanitizer sees any read
// or write outside the file and the picture.
TEST(BitmapReader, HostileHeadersAreRefusedOrReadWithinTheirSize) {
  // Exactly the 24 bytes a 3 × 2 picture needs at 24 bits, so in the cases that keep that layout
  // the header alone is at fault.
  const std::string rows24(24, '\x55');
  // Each case breaks one thing. "Pixels cut short", for example, claims 300 * 200 * 3 = 180000
  // bytes of pixels and supplies 24.
  std::vector<Layout> hostile = {
      {"no bits per pixel", bitmapBytes(3, 2, 0, 0, "", rows24)},
      {"3 bits per pixel", bitmapBytes(3, 2, 3, 0, "", rows24)},
      {"64 bits per pixel", bitmapBytes(3, 2, 64, 0, "", rows24)},
      {"an unknown compression", bitmapBytes(3, 2, 24, 9, "", rows24)},
      {"JPEG inside", bitmapBytes(3, 2, 24, 4, "", rows24)},
      {"run-length of 24 bits", bitmapBytes(3, 2, 24, 1, "", rows24)},
      {"a palette of four billion colours", bitmapBytes(3, 2, 8, 0, palette(2), std::string(8, '\1'), 0xFFFFFFFFu)},
      {"palette indices past the palette", bitmapBytes(3, 2, 8, 0, palette(2), std::string(8, '\xFF'))},
      {"a run past the row's end", bitmapBytes(3, 2, 8, 1, palette(4), std::string("\xFF\x01\0\0\0\x01", 6))},
      {"literal pixels past the row's end", bitmapBytes(3, 2, 8, 1, palette(4), std::string("\0\xFF\1\2\3\0\0\x01", 8))},
      {"a jump past the picture", bitmapBytes(3, 2, 8, 1, palette(4), std::string("\0\x02\xFF\xFF\0\x01", 6))},
      {"a run-length stream cut short", bitmapBytes(3, 2, 8, 1, palette(4), std::string("\x02\x01\0", 3))},
      {"4-bit literal pixels past the row", bitmapBytes(3, 2, 4, 2, palette(16), std::string("\0\xFE\x12\x34\0\x01", 6))},
      {"masks of nothing", bitmapBytes(3, 2, 16, 3, std::string(12, '\0'), std::string(16, '\x7F'))},
      {"masks overlapping", bitmapBytes(3, 2, 32, 3, std::string(12, '\xFF'), rows24)},
      {"pixels cut short", bitmapBytes(300, 200, 24, 0, "", rows24)},
  };
  {
    // These cases patch a sound file at fixed header offsets: 10 holds the start of the pixels, 14
    // the header's size, 22 the height and 26 the planes. push_back stores a copy, so b can be
    // changed again afterwards.
    std::string b = bitmapBytes(3, 2, 24, 0, "", rows24);
    put32(b, 10, 0xFFFFFF00u);
    hostile.push_back({"pixels said to start past the end", b});
    // Overwrites all four bytes of the same field, so no fresh file is needed; b is rebuilt before
    // a different field is patched, to keep one lie a case.
    put32(b, 10, 2);
    hostile.push_back({"pixels said to start inside the header", b});
    b = bitmapBytes(3, 2, 24, 0, "", rows24);
    put32(b, 14, 0xFFFFFFF0u);
    hostile.push_back({"a header larger than the file", b});
    b = bitmapBytes(3, 2, 24, 0, "", rows24);
    put16(b, 26, 0);
    hostile.push_back({"no planes", b});
    b = bitmapBytes(3, 2, 24, 0, "", rows24);
    // As a signed 32-bit number this is -2147483648, whose positive counterpart doesn't fit in 32
    // bits, so turning a top-down height round by negation would overflow.
    put32(b, 22, 0x80000000u);
    hostile.push_back({"the most negative height", b});
  }
  for (const Layout& l : hostile) {
    SCOPED_TRACE(l.what);
    // Either outcome passes, but a refusal must be a PictureError: any other exception leaves the
    // try block and fails the test.
    try {
      const gfx::Bitmap b = decoded(l.bytes, "okno.bmp");
      // Stands in for reading a file: past the end it gives an empty string, since substr would
      // throw for a start beyond the size, and near the end substr returns just the bytes that
      // remain.
      const auto h = gfx::readPictureHeader([&](std::uint64_t at, std::size_t n) -> std::optional<std::string> {
        return at < l.bytes.size() ? l.bytes.substr(at, n) : std::string();
      });
      ASSERT_TRUE(h);
      // The size comes from a separate reading of the header, so an accepted picture can't have
      // quietly shrunk to the data that was there.
      EXPECT_EQ(b.size(), (gfx::Size{h->width, h->height}));
    } catch (const gfx::PictureError& e) {
      // The refusal has to carry the name the caller passed in, so the user can tell which picture
      // is damaged.
      EXPECT_NE(std::string(e.what()).find("okno.bmp"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
