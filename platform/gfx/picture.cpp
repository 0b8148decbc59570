/*
 * Turns encoded bytes or a file into a Bitmap, and writes a Bitmap out as a 24-bit BMP. Both
 * loading functions wrap their source in a ByteReader, let checkedHeader() vet kind and size, and
 * only then call the decoder. Errors raised here name the picture by the caller's `name`, not by
 * its path.
 */
#include "platform/gfx/picture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include "platform/gfx/picture_decoder.h"
#include "platform/gfx/picture_header.h"
#include "platform/sys/atomic_file.h"
#include "platform/sys/readable_file.h"

namespace gfx {
namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

// Refuses what is not a bitmap or a JPEG, and sizes no skin needs, before a
// decoder reserves memory for them.
PictureHeader checkedHeader(const ByteReader& read, const std::string& name) {
  const auto header = readPictureHeader(read);
  if (!header) throw PictureError("Obrazek " + quoted(name) + " nie jest ani bitmapą, ani obrazem JPEG.");
  // A bitmap's width is signed in its header, so a negative one is refused here along with zero. A
  // side of exactly kMaxPictureSide still passes.
  if (header->width <= 0 || header->height <= 0 || header->width > kMaxPictureSide ||
      header->height > kMaxPictureSide)
    throw PictureError("Obrazek " + quoted(name) + " ma według nagłówka " + std::to_string(header->width) + " × " +
                       std::to_string(header->height) + " pikseli, a obrazek skórki może mieć najwyżej " +
                       std::to_string(kMaxPictureSide) + " × " + std::to_string(kMaxPictureSide) +
                       "; nie jest wczytywany.");
  return *header;
}

namespace {

// A decoder out of memory fails like a damaged picture, not the program.
template <class Decode>
Bitmap decodedOrRefused(const std::string& name, Decode&& decode) {
  // A container asked for more than its max_size() throws length_error instead of bad_alloc, so
  // both get the same message. Other exceptions, such as the decoder's own PictureError, pass
  // through unchanged.
  try {
    return decode();
  } catch (const std::bad_alloc&) {
    throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": brakuje pamięci, by go zdekodować.");
  } catch (const std::length_error&) {
    throw PictureError("Nie można odczytać obrazka " + quoted(name) + ": brakuje pamięci, by go zdekodować.");
  }
}

}  // namespace

Bitmap decodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) throw PictureError("Obrazek " + quoted(name) + " jest pusty.");
  const ByteReader read = [&](std::uint64_t offset, std::size_t count) -> std::optional<std::string> {
    // Reading at or past the end gives an empty string, which the header parser sees as too short.
    // It also keeps the subtraction below from wrapping around.
    if (offset >= bytes.size()) return std::string();
    const std::size_t n = std::min<std::uint64_t>(count, bytes.size() - offset);
    return std::string(reinterpret_cast<const char*>(bytes.data()) + offset, n);
  };
  const PictureHeader header = checkedHeader(read, name);
  return decodedOrRefused(name, [&] { return decoder::decodeBytes(bytes, header.kind, name); });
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
  return decodedOrRefused(name, [&] { return decoder::decodeFile(in, header.kind, name); });
}

void saveBmp(const Bitmap& bmp, const std::filesystem::path& file) {
  const int w = bmp.width(), h = bmp.height();
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15, and (15 + 3) & ~3 gives 16.
  // The padding byte stays zero from the vector's fill.
  const int rowBytes = (w * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * h;
  std::vector<std::uint8_t> out(54 + dataSize, 0);
  // memcpy because fields such as the one at offset 2 are not aligned for a direct 32-bit store.
  auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
  auto put16 = [&](int at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  // Pixels start after the 14-byte file header and the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  for (int y = 0; y < h; ++y) {
    // A positive height in the header means rows run bottom to top, so with h = 3 the first row
    // written is row 2.
    const auto* src = bmp.row(h - 1 - y);
    std::uint8_t* dst = &out[54 + static_cast<std::size_t>(y) * rowBytes];
    for (int x = 0; x < w; ++x) {
      // The format wants blue, green, red; the pixel's top byte is dropped.
      dst[x * 3 + 0] = src[x] & 255;
      dst[x * 3 + 1] = (src[x] >> 8) & 255;
      dst[x * 3 + 2] = (src[x] >> 16) & 255;
    }
  }
  // In one step: a reader (a test comparing with the file) never sees half a picture.
  sys::replaceFileAtomically(file, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
}

}  // namespace gfx
