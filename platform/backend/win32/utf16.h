#pragma once
// The Windows API speaks UTF-16; the backend interface speaks UTF-8.
#include <string>
#include <string_view>

namespace backend::win32 {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

}  // namespace backend::win32
