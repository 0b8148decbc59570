/*
 * Removes files, links and empty folders, using error codes so that a failed removal does not
 * throw. The two Inside functions first have pathInside() turn the line into a path and do nothing
 * without one.
 */
#include "setup/common/safe_removal.h"

#include <system_error>

#include "setup/common/inside_path.h"

namespace fs = std::filesystem;

namespace setup {

bool removeEntry(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::symlink_status(path, ec);
  // Tested before ec, which a missing path may set as well.
  if (status.type() == fs::file_type::not_found) return true;
  if (ec || fs::is_directory(status)) return false;
  return fs::remove(path, ec) && !ec;
}

void removeEmptyFolder(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(path, ec)) && fs::is_empty(path, ec)) fs::remove(path, ec);
}

bool removeEntryInside(const fs::path& folder, std::string_view line) {
  const auto path = pathInside(folder, line);
  return path && removeEntry(*path);
}

void removeEmptyFolderInside(const fs::path& folder, std::string_view line) {
  if (const auto path = pathInside(folder, line)) removeEmptyFolder(*path);
}

}  // namespace setup
