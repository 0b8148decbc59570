#pragma once
// Moving, renaming and copying entries the way Windows does.
//
// renameNoReplace renames without ever replacing an existing entry, also when another program
// creates the target between our check and the rename. A file moved to
// another disk is copied and the source removed, as the Windows move does.
#include <filesystem>

namespace sys {

bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives an entry a new name that differs from its old one only in letter case.
bool changeNameCase(const std::filesystem::path& from, const std::filesystem::path& to);

// Something of that name is there, a link pointing nowhere included.
bool entryExists(const std::filesystem::path& p);

}  // namespace sys
