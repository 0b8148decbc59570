#pragma once
// PNG files for the tests' reference pictures, through the platform's own
// imaging (SDL_image on Linux, WIC on Windows): the game itself reads no PNG.
#include <filesystem>

#include "platform/gfx/bitmap.h"

namespace testing_png {

// Writes the picture as a 24-bit PNG; false when it cannot be written.
bool save(const gfx::Bitmap& picture, const std::filesystem::path& file);
// An empty bitmap when the file is missing or cannot be decoded.
gfx::Bitmap load(const std::filesystem::path& file);

}  // namespace testing_png
