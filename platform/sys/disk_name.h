#pragma once
// The name an entry has on disk when the file system itself finds it under
// the name asked for: the same name on Linux, where names are matched
// exactly; on Windows the spelling it was created with, whatever the case
// asked for.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// `utf8Name` is one component; nothing when no entry of that name exists.
std::optional<std::string> diskName(const std::filesystem::path& folder, std::string_view utf8Name);

}  // namespace sys
