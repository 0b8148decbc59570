#pragma once
// Removing what the setup programs wrote, and nothing else, for both
// programs: an entry is removed itself, never followed when it is a symbolic
// link, and a folder only when it is empty. What lies inside a folder is
// decided by the one rule of inside_path.h.
#include <filesystem>
#include <string_view>

namespace setup {

// Removes a file or a link, never a folder. True when nothing is there
// afterwards, also when nothing was there before.
bool removeEntry(const std::filesystem::path& path);
// Removes `path` when it is a folder (not a link to one) holding nothing.
void removeEmptyFolder(const std::filesystem::path& path);

// The same for a list line relative to `folder`, but only where the line
// stays inside it (see pathInside); a line leading out removes nothing and
// gives false.
bool removeEntryInside(const std::filesystem::path& folder, std::string_view line);
void removeEmptyFolderInside(const std::filesystem::path& folder, std::string_view line);

}  // namespace setup
