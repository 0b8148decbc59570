/*
 * Looks an entry up in its folder and gives back its name as the disk spells it, so a caller such
 * as changeNameCase can compare letter case.
 */
#include "platform/sys/disk_name.h"

#include <windows.h>

#include "platform/sys/utf8_path.h"

namespace sys {

std::optional<std::string> diskName(const std::filesystem::path& folder, std::string_view utf8Name) {
  // The search takes wildcards, which no file name holds.
  if (utf8Name.empty() || utf8Name.find_first_of("*?") != std::string_view::npos) return std::nullopt;
  WIN32_FIND_DATAW found{};
  const std::filesystem::path entry = folder / pathFromUtf8(utf8Name);
  HANDLE search = FindFirstFileExW(entry.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  // Only the last part is returned, without the folder.
  return utf8Of(std::filesystem::path(found.cFileName));
}

}  // namespace sys
