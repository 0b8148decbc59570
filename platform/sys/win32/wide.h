#pragma once
// The edges of the Windows API: its UTF-16 text and its error numbers.
#include <filesystem>
#include <string>
#include <string_view>

namespace sys::win32 {

std::wstring wideFromCp1250(std::string_view cp1250);
// Characters the code page cannot hold are dropped.
std::string cp1250FromWide(std::wstring_view wide);

// The errno-style number describeFileError() knows for a Windows error
// (GetLastError() or a registry call's result).
int errnoFromWin32(unsigned long error);

// The same number for the calling thread's last error.
int lastErrno();

}  // namespace sys::win32
