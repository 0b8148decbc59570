#pragma once
// How a Windows-style name finds its entry on disk without regard to letter
// case: both sides are folded to lower-case CP1250 and compared. Shared by
// path resolution and by folders listed once for many look-ups.
#include <optional>
#include <string>
#include <string_view>

namespace sys::names {

// A CP1250 name in lower case.
std::string fold(std::string_view cp1250);

// The folded CP1250 form of an on-disk (UTF-8) name, or nothing when the name
// holds a character outside the code page: such a name can never be written by
// the game, so it must not match by losing that character.
std::optional<std::string> foldDiskName(std::string_view utf8);

}  // namespace sys::names
