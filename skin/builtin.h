#pragma once
// Pictures compiled into the executable: the gallows stages, the cursor, the
// title bars and their glyphs, and the loading notice, as BMP files.
#include <cstdint>
#include <span>
#include <string_view>

namespace skin {

// The bytes of a picture built into the executable, by resource name; empty when unknown.
std::span<const std::uint8_t> builtin(std::string_view name);

}  // namespace skin
