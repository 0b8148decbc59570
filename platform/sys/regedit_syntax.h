#pragma once
// The lines of a regedit export: key sections "[...]", value lines
// "name"=data or @=data, quoted strings, hex lists continued over lines
// ending in '\\', and the data forms regedit writes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/reg_file.h"

namespace sys::regfile {

std::string_view trimLeft(std::string_view s);
std::string_view trimRight(std::string_view s);
std::string_view trim(std::string_view s);

// Text that a quoted string holds without ambiguity: no line breaks or other
// control characters, nothing that would not come back from UTF-8.
bool isQuotable(std::string_view cp);
// CP1250 text as a quoted UTF-8 string.
std::string quote(std::string_view cp);
// Reads the quoted string starting at s[pos] == '"', leaving pos after the
// closing quote. Only \\ and \" are escapes; any other backslash is taken as
// it stands, as regedit does.
std::optional<std::string> unquote(std::string_view s, std::size_t& pos);
// Where the quoted string starting at s[0] == '"' ends (after its closing
// quote), as unquote reads it; nothing when it is not closed.
std::optional<std::size_t> quotedEnd(std::string_view s);

// A string that cannot be quoted, written the way regedit writes such a
// REG_SZ: "hex(1):" and its UTF-16LE bytes with the terminating NUL.
std::string hexString(std::string_view cp);
// A number as REG_DWORD data, "dword:0000002a".
std::string dwordData(std::uint32_t number);

// The data after '=': nothing when it is not in one of regedit's forms. The
// CP1250 text of string values is decoded only when `text` asks for it.
std::optional<RegType> parseData(std::string_view data, std::string* text = nullptr);

// A value line split into its name and the data after '=' as written,
// continuation lines included.
struct ValueParts {
  std::string_view quotedName;  // with its quotes; empty for '@'
  std::string_view data;
  // The name, UTF-8, unquoted; empty for '@'.
  std::string name() const;
};
std::optional<ValueParts> splitValueLine(std::string_view raw);

// Hex data continued over lines ending in '\\', joined into one list.
std::string joinedData(std::string_view data);

}  // namespace sys::regfile
