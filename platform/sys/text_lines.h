#pragma once
// Text split into lines the way the desktop's string lists read a file: CR LF,
// LF and a lone CR each end a line; a line end at the very end adds no empty line.
#include <string>
#include <string_view>
#include <vector>

namespace sys {

std::vector<std::string> splitLines(std::string_view text);
// Lines joined with CR LF after each, as the desktop writes a text file.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace sys
