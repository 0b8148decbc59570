#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture_header.h"

namespace gfx {

// A picture that cannot be opened or decoded, or whose header claims a size
// no skin needs; the message (Polish, UTF-8) names the file and the reason.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes a Windows bitmap or a JPEG picture (chosen by content, not by name).
// loadPicture opens only a regular file and never waits for one.
Bitmap decodePicture(std::span<const std::uint8_t> bytes, const std::string& nameForMessages);
Bitmap loadPicture(const std::filesystem::path& file, const std::string& nameForMessages);

// The header as decodePicture and loadPicture check it, with their errors.
PictureHeader checkedHeader(const ByteReader& read, const std::string& nameForMessages);

// Starts the decoders' libraries now, on this thread, so that pictures may
// then be decoded on several threads at once.
void prepareDecoders();

// Writes a 24-bit Windows bitmap (for screenshots and tests), replacing the
// file in one step.
void saveBmp(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace gfx
