#include "platform/gfx/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/gfx/picture_header.h"
#include "platform/sys/readable_file.h"

namespace gfx {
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

// Refuses what is not a bitmap or a JPEG, and sizes no skin needs, before a
// decoder reserves memory for them.
PictureHeader checkedHeader(const ByteReader& read, const std::string& name) {
  const auto header = readPictureHeader(read);
  if (!header) throw PictureError("Obrazek " + quoted(name) + " nie jest ani bitmapą, ani obrazem JPEG.");
  if (header->width <= 0 || header->height <= 0 || header->width > kMaxPictureSide ||
      header->height > kMaxPictureSide)
    throw PictureError("Obrazek " + quoted(name) + " ma według nagłówka " + std::to_string(header->width) + " × " +
                       std::to_string(header->height) + " pikseli, a obrazek skórki może mieć najwyżej " +
                       std::to_string(kMaxPictureSide) + " × " + std::to_string(kMaxPictureSide) +
                       "; nie jest wczytywany.");
  return *header;
}

// Decodes with the decoder the header chose and converts straight into the
// bitmap's own pixels: no full-size copy besides the decoder's surface.
Bitmap decode(SDL_RWops* rw, PictureKind kind, const std::string& name) {
  SurfacePtr loaded(kind == PictureKind::Jpeg ? IMG_LoadJPG_RW(rw) : IMG_LoadBMP_RW(rw));
  if (!loaded) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + IMG_GetError());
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

Bitmap decodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) throw PictureError("Obrazek " + quoted(name) + " jest pusty.");
  const ByteReader read = [&](std::uint64_t offset, std::size_t count) -> std::optional<std::string> {
    if (offset >= bytes.size()) return std::string();
    const std::size_t n = std::min<std::uint64_t>(count, bytes.size() - offset);
    return std::string(reinterpret_cast<const char*>(bytes.data()) + offset, n);
  };
  const PictureHeader header = checkedHeader(read, name);
  RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return decode(rw.get(), header.kind, name);
}

Bitmap loadPicture(const std::filesystem::path& file, const std::string& name) {
  // Only a regular file is opened, never waiting: a folder or a FIFO in a
  // picture's place fails like a missing picture.
  sys::ReadableFile in(file);
  if (!in.isOpen()) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + in.reason() + ".");
  if (in.size() == 0) throw PictureError("Obrazek " + quoted(name) + " jest pusty.");
  const ByteReader read = [&](std::uint64_t offset, std::size_t count) { return in.readAt(offset, count); };
  const PictureHeader header = checkedHeader(read, name);
  if (in.error() != 0) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + in.reason() + ".");
  // The decoder reads the file itself: the file's bytes are never held whole.
  std::FILE* stream = ::fdopen(static_cast<int>(in.release()), "rb");
  if (!stream) throw PictureError("Nie można odczytać obrazka " + quoted(name) + ".");
  RwPtr rw(SDL_RWFromFP(stream, SDL_TRUE));
  if (!rw) {
    std::fclose(stream);
    throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": " + SDL_GetError());
  }
  return decode(rw.get(), header.kind, name);
}

void prepareDecoders() {
  // SDL_image starts its JPEG decoder on first use, unguarded.
  IMG_Init(IMG_INIT_JPG);
}

void saveBmp(const Bitmap& bmp, const std::filesystem::path& file) {
  const int w = bmp.width(), h = bmp.height();
  const int rowBytes = (w * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * h;
  std::vector<std::uint8_t> out(54 + dataSize, 0);
  auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
  auto put16 = [&](int at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  for (int y = 0; y < h; ++y) {
    const auto* src = bmp.row(h - 1 - y);
    std::uint8_t* dst = &out[54 + static_cast<std::size_t>(y) * rowBytes];
    for (int x = 0; x < w; ++x) {
      dst[x * 3 + 0] = src[x] & 255;
      dst[x * 3 + 1] = (src[x] >> 8) & 255;
      dst[x * 3 + 2] = (src[x] >> 16) & 255;
    }
  }
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace gfx
