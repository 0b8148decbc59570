#pragma once
// The registry file's text codecs. The file is UTF-8 (or UTF-16LE as regedit
// writes it); names and strings are CP1250 in the program. The bytes of
// CP1250 that have no character (0x81, 0x83, ...) stand for the control
// characters of the same number, as Windows converts them, so that every
// byte string survives the trip through UTF-16.
#include <optional>
#include <string>
#include <string_view>

namespace sys::regfile {

// True when the text is well-formed UTF-8 (a real U+FFFD included).
bool isValidUtf8(std::string_view s);

char32_t registryUnicode(unsigned char c);
std::optional<unsigned char> registryByte(char32_t u);

// UTF-8 to CP1250; characters outside the code page are dropped.
std::string toCp(std::string_view utf8);
// UTF-16LE string data -> CP1250, without the terminating NUL.
std::string fromUtf16(std::string_view bytes);
// A whole UTF-16LE file (after its mark) as UTF-8.
std::string utf16FileToUtf8(std::string_view bytes);

}  // namespace sys::regfile
