/*
 * Encodes an image as a JPEG held in memory. encode_jpeg copies the pixels into a 24-bit SDL
 * surface, then gives SDL2_image a stream whose callbacks work on a VectorStream, so the encoder's
 * output lands in the returned vector. The vector, its state and the surface are locals of
 * encode_jpeg and must outlive the save call.
 */
#include "skin/jpeg_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace skin {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};

// A write-only stream that appends to a byte vector, so nothing touches the disk.
struct VectorStream {
  std::vector<std::uint8_t>* out;
  std::size_t position = 0;
};

VectorStream& stream_of(SDL_RWops* rw) { return *static_cast<VectorStream*>(rw->hidden.unknown.data1); }

Sint64 stream_size(SDL_RWops* rw) { return static_cast<Sint64>(stream_of(rw).out->size()); }

// Moving past the end is allowed and leaves the vector as it is; the next write grows it and
// zero-fills the gap. A target before the start fails and keeps the old position.
Sint64 stream_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  VectorStream& s = stream_of(rw);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.position)
                                              : stream_size(rw);
  if (base + offset < 0) return -1;
  s.position = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(s.position);
}

size_t stream_read(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t stream_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  VectorStream& s = stream_of(rw);
  const std::size_t bytes = size * count;
  // Grow only past the end, so writing after a seek back overwrites: with 100 bytes held, 4 bytes
  // at position 98 make 102, at position 2 still 100.
  if (s.position + bytes > s.out->size()) s.out->resize(s.position + bytes);
  std::memcpy(s.out->data() + s.position, data, bytes);
  s.position += bytes;
  return count;
}

int stream_close(SDL_RWops*) { return 0; }

}  // namespace

std::vector<std::uint8_t> encode_jpeg(const Image& image, int quality) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) throw std::runtime_error(std::string("cannot create a surface: ") + SDL_GetError());
  for (int y = 0; y < image.height(); ++y) {
    // Step by pitch, since SDL may pad rows beyond 3 * width bytes.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = image.at(x, y);
      row[3 * x] = c.r;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.b;
    }
  }
  std::vector<std::uint8_t> out;
  VectorStream state{&out};
  std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> rw(SDL_AllocRW(), &SDL_FreeRW);
  if (!rw) throw std::runtime_error("cannot create a stream");
  rw->size = stream_size;
  rw->seek = stream_seek;
  rw->read = stream_read;
  rw->write = stream_write;
  rw->close = stream_close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &state;
  // The 0 leaves the stream open, as rw frees it. Output under 4 bytes counts as failure even when
  // the call reports success.
  if (IMG_SaveJPG_RW(surface.get(), rw.get(), 0, quality) != 0 || out.size() < 4)
    throw std::runtime_error(std::string("cannot encode a JPEG picture: ") + IMG_GetError());
  return out;
}

}  // namespace skin
