#pragma once
// The package's lists and "Files.uni": single-byte CP1250 text, one path per
// line, lines ending in CR LF, LF or CR. A final line break adds no line, so
// "a\r\nb\r\n" is two lines, as a multi-line text control loads it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/files.h"
#include "platform/sys/text_lines.h"

namespace setup {

// A list line as a message shows it: control characters as '?', a long line cut.
std::string shownLine(std::string_view line);

// Nothing when the file cannot be read.
std::optional<std::vector<std::string>> loadList(const sys::Folder& folder, std::string_view path);

}  // namespace setup
