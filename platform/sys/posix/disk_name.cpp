/*
 * Asks the system for the one exact spelling, a link pointing nowhere included, and returns it
 * unchanged when it exists.
 */
#include "platform/sys/disk_name.h"

#include <system_error>

#include "platform/sys/utf8_path.h"

namespace sys {

std::optional<std::string> diskName(const std::filesystem::path& folder, std::string_view utf8Name) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder / pathFromUtf8(utf8Name), ec)))
    return std::nullopt;
  return std::string(utf8Name);
}

}  // namespace sys
