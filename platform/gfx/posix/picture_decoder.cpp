// Bitmaps through SDL's own reader, JPEG pictures through libjpeg (jpeg_decoder.h):
// the game maps no image library it does not use.
#include "platform/gfx/picture_decoder.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "platform/gfx/picture.h"
#include "platform/gfx/posix/jpeg_decoder.h"
#include "platform/sys/readable_file.h"

namespace gfx::decoder {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RwDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Decodes a bitmap and converts it straight into the bitmap's own pixels: no
// full-size copy besides the decoder's surface.
Bitmap decodeBitmap(SDL_RWops* rw, const std::string& name) {
  SurfacePtr loaded(SDL_LoadBMP_RW(rw, 0));
  if (!loaded) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + SDL_GetError());
  if (loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide)
    throw PictureError("Obrazek " + quoted(name) + " jest za duży.");
  Bitmap out(loaded->w, loaded->h);
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(out.data(), out.width(), out.height(), 32, out.width() * 4,
                                                       SDL_PIXELFORMAT_ARGB8888));
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SDL_SetColorKey(loaded.get(), SDL_FALSE, 0);
  if (!target || SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
    throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + SDL_GetError());
  for (std::size_t i = 0, n = static_cast<std::size_t>(out.width()) * out.height(); i < n; ++i)
    out.data()[i] |= 0xFF000000u;
  return out;
}

}  // namespace

Bitmap decodeBytes(std::span<const std::uint8_t> bytes, PictureKind kind, const std::string& name) {
  if (kind == PictureKind::Jpeg) return decodeJpegBytes(bytes, name);
  RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return decodeBitmap(rw.get(), name);
}

Bitmap decodeFile(sys::ReadableFile& in, PictureKind kind, const std::string& name) {
  // The decoder reads the file itself: the file's bytes are never held whole.
  std::FILE* stream = ::fdopen(static_cast<int>(in.release()), "rb");
  if (!stream) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ".");
  if (kind == PictureKind::Jpeg) {
    const std::unique_ptr<std::FILE, FileCloser> owned(stream);
    return decodeJpegFile(stream, name);
  }
  RwPtr rw(SDL_RWFromFP(stream, SDL_TRUE));
  if (!rw) {
    std::fclose(stream);
    throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + SDL_GetError());
  }
  return decodeBitmap(rw.get(), name);
}

}  // namespace gfx::decoder

namespace gfx {

// Neither decoder needs starting: SDL reads bitmaps without a codec of its
// own, and each JPEG picture has a libjpeg decoder of its own.
void prepareDecoders() {}

}  // namespace gfx
