/*
 * Finds an embedded picture by exact name in a linear search; the first match wins, a miss gives
 * an empty span.
 */
#include "skin/builtin.h"

#include <algorithm>

#include "skin/embedded.h"

namespace skin {

std::span<const std::uint8_t> builtin(std::string_view name) {
  const auto files = embedded::files();
  const auto it = std::find_if(files.begin(), files.end(), [name](const embedded::File& f) { return f.name == name; });
  if (it == files.end()) return {};
  return it->bytes;
}

}  // namespace skin
