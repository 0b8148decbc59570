#include "platform/gfx/stored_picture.h"

#include <cstdint>
#include <span>

#include "platform/gfx/picture.h"
#include "platform/gfx/picture_header.h"
#include "platform/sys/readable_file.h"

namespace gfx {
namespace {

std::span<const std::uint8_t> asBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The largest file kept as bytes: a picture of the largest size at 32 bits a
// pixel and its headers. A larger one is only a small picture with much after it.
constexpr std::uint64_t kMaxKeptBytes = std::uint64_t{kMaxPictureSide} * kMaxPictureSide * 4 + (1u << 20);

}  // namespace

StoredPicture::StoredPicture(std::string bytes, std::string name, const std::shared_ptr<const Bitmap>& pixels)
    : bytes_(std::move(bytes)), name_(std::move(name)), size_(pixels->size()), pixels_(pixels) {}

StoredPicture::StoredPicture(std::string bytes, std::string name, Size size)
    : bytes_(std::move(bytes)), name_(std::move(name)), size_(size) {}

std::shared_ptr<const Bitmap> StoredPicture::pixels() const {
  if (auto held = pixels_.lock()) return held;
  std::shared_ptr<const Bitmap> decoded;
  try {
    decoded = std::make_shared<const Bitmap>(decodePicture(asBytes(bytes_), name_));
  } catch (const std::exception&) {
    // Decoded whole when it was loaded: only memory can fail it now, and then
    // the control shows nothing rather than the game stopping.
    decoded = std::make_shared<const Bitmap>();
  }
  pixels_ = decoded;
  return decoded;
}

LoadedPicture loadStoredPicture(const std::filesystem::path& file, const std::string& name) {
  {
    sys::ReadableFile in(file);
    if (in.isOpen() && in.size() <= kMaxKeptBytes) {
      if (std::optional<std::string> bytes = in.readAll()) {
        auto pixels = std::make_shared<const Bitmap>(decodePicture(asBytes(*bytes), name));
        auto stored = std::make_shared<const StoredPicture>(std::move(*bytes), name, pixels);
        return {std::move(pixels), std::move(stored)};
      }
    }
  }
  // What cannot be read whole fails as loadPicture fails it, in its words.
  return {std::make_shared<const Bitmap>(loadPicture(file, name)), nullptr};
}

std::shared_ptr<StoredPicture> readStoredPicture(const std::filesystem::path& file, const std::string& name) {
  sys::ReadableFile in(file);
  if (!in.isOpen() || in.size() > kMaxKeptBytes) return nullptr;
  std::optional<std::string> bytes = in.readAll();
  if (!bytes) return nullptr;
  const std::string& b = *bytes;
  const ByteReader read = [&](std::uint64_t offset, std::size_t count) -> std::optional<std::string> {
    if (offset >= b.size()) return std::string();
    return b.substr(static_cast<std::size_t>(offset), count);
  };
  if (b.empty()) throw PictureError("Obrazek \"" + name + "\" jest pusty.");
  const PictureHeader header = checkedHeader(read, name);
  return std::make_shared<StoredPicture>(std::move(*bytes), name, Size{header.width, header.height});
}

}  // namespace gfx
