#pragma once
// The rule both setup programs keep: a list line may only name a file inside
// the folder it is relative to. A line is judged by its text first (what the
// player can be told before anything happens), then the path it resolves to
// is checked on disk, so that a symbolic link inside the folder cannot lead
// a copy or a deletion out of it.
#include <filesystem>
#include <optional>
#include <string_view>

namespace setup {

enum class LineProblem {
  none,
  namesNoFile,      // empty, or only "." and separators: the folder itself
  absolute,         // starts with a separator or a drive ("C:...")
  climbsOut,        // ".." leads above the folder
  badCharacter,     // a control character or ':', which no Windows file name holds
};

LineProblem checkRelativeLine(std::string_view line);

// True when `path` lies below `folder` (not the folder itself), compared
// component by component, so that "C:\Trvl2x" is not inside "C:\Trvl2".
// Both are taken as given: pass canonical paths.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// The native path `line` names below `folder` (a native path), or nothing when
// the line has a problem or its folders lead outside `folder` on disk. The
// last component is not followed: a link there is the entry itself. When the
// disk cannot tell where the path leads (a name too long for it, ...), *error
// (when given) is set to the system's reason (errno); it is 0 for a path that
// only leads outside.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder, std::string_view line,
                                                int* error = nullptr);

// Makes the folder `line` names below `folder`, with its missing parents, and
// gives its native path; nothing when it leads outside `folder` (*error 0) or
// cannot be made (*error the reason). Every link on the way is followed, the
// last one too, and nothing is made where one leads outside: a folder a
// program writes into must lie inside on disk, not only by name.
std::optional<std::filesystem::path> makeFolderInside(const std::filesystem::path& folder, std::string_view line,
                                                      int* error = nullptr);

}  // namespace setup
