#pragma once
// Value and key names are found without regard to letter case (CP1250-aware,
// as the Windows registry finds them). Every value line's name is hashed once
// when the file is read, so a search skips other names without decoding them.
#include <cstddef>
#include <string>
#include <string_view>

namespace sys::regfile {

// The CP1250 text in lower case, as keys are indexed.
std::string fold(std::string_view cp);
bool equalFolded(std::string_view a, std::string_view b);

// The hash of a CP1250 name, letter case aside.
std::size_t nameHashOf(std::string_view cpName);
// The same hash straight from a value line's quoted UTF-8 name, without
// building the name.
std::size_t lineNameHash(std::string_view line);
// The CP1250 name of a value line (empty for '@').
std::string nameOfLine(std::string_view line);

}  // namespace sys::regfile
