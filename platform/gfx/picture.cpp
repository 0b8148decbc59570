#include "platform/gfx/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace gfx {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap fromSurface(SDL_Surface* raw, const std::string& name) {
  if (!raw) throw PictureError("Cannot read the picture \"" + name + "\": " + IMG_GetError());
  SurfacePtr loaded(raw);
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) throw PictureError("Cannot read the picture \"" + name + "\": " + SDL_GetError());
  Bitmap out(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    auto* dst = out.row(y);
    for (int x = 0; x < argb->w; ++x) dst[x] = src[x] | 0xFF000000u;
  }
  return out;
}

}  // namespace

Bitmap decodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) throw PictureError("The picture \"" + name + "\" is empty.");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return fromSurface(IMG_Load_RW(rw, 1), name);
}

Bitmap loadPicture(const std::filesystem::path& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PictureError("Cannot open the picture file \"" + name + "\".");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodePicture(bytes, name);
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
