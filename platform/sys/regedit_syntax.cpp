/*
 * Reads and writes the pieces of a regedit export. splitValueLine cuts a value line into views of
 * the caller's text, and parseData checks the form of the data and names its type; hex data
 * continued over lines has to pass through joinedData in between. In the other direction
 * isQuotable tells whether quote can hold a text or hexString is needed. Malformed input gives an
 * empty optional, not an exception.
 */
#include "platform/sys/regedit_syntax.h"

#include <algorithm>

#include "platform/sys/cp1250.h"
#include "platform/sys/reg_text.h"

namespace sys::regfile {
namespace {

// The carriage return counts as blank, so what is left of a CR LF line end is trimmed away with
// the spaces.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

constexpr char kDigits[] = "0123456789abcdef";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "01,0a, ff" -> bytes; nothing when an item is not one or two hex digits.
std::optional<std::string> hexBytes(std::string_view list) {
  std::string out;
  // An empty list is valid data of zero bytes, but an empty item is not: "01," fails on the item
  // after its comma.
  if (trim(list).empty()) return out;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view item = trim(list.substr(0, comma));
    if (item.empty() || item.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : item) {
      if (hexDigit(c) < 0) return std::nullopt;
      value = value * 16 + hexDigit(c);
    }
    out += static_cast<char>(value);
    if (comma == std::string_view::npos) return out;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view trim(std::string_view s) { return trimLeft(trimRight(s)); }

bool isQuotable(std::string_view cp) {
  return std::all_of(cp.begin(), cp.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 0x20 || c == '\t') && cp1250::toUnicode(c) != 0;
  });
}

std::string quote(std::string_view cp) {
  std::string out = "\"";
  // Escaping after the conversion works byte by byte, because the bytes of a multi-byte UTF-8
  // character are 0x80 or more and cannot look like a quote or a backslash.
  for (char c : cp1250::toUtf8(cp)) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

std::optional<std::string> unquote(std::string_view s, std::size_t& pos) {
  std::string out;
  for (std::size_t i = pos + 1; i < s.size(); ++i) {
    if (s[i] == '"') {
      pos = i + 1;
      return out;
    }
    // Steps over the backslash so that an escaped quote does not end the string. quotedEnd must
    // keep the same rule, since parseData and name() dereference the result of unquote on text
    // that quotedEnd has accepted.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
    out += s[i];
  }
  // Not closed: pos is left as it was.
  return std::nullopt;
}

std::optional<std::size_t> quotedEnd(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '"') return i + 1;
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
  }
  return std::nullopt;
}

std::string hexString(std::string_view cp) {
  std::string out = "hex(1):";
  auto byte = [&](unsigned value) {
    // A colon at the end means that this is the first byte, which takes no comma before it.
    if (out.back() != ':') out += ',';
    out += kDigits[value >> 4];
    out += kDigits[value & 15];
  };
  // Low byte first: the text A comes out as hex(1):41,00,00,00, the last two bytes being the NUL.
  for (char c : cp) {
    const char32_t u = registryUnicode(static_cast<unsigned char>(c));
    byte(u & 0xFF);
    byte(u >> 8);
  }
  byte(0);
  byte(0);
  return out;
}

std::string dwordData(std::uint32_t number) {
  std::string digits(8, '0');
  // Fills from the right: 42 puts a at index 7, 2 at index 6 and zeros before them.
  for (int i = 7; i >= 0; --i, number >>= 4) digits[static_cast<std::size_t>(i)] = kDigits[number & 15];
  return "dword:" + digits;
}

std::optional<RegType> parseData(std::string_view data, std::string* text) {
  if (data.starts_with('"')) {
    const auto end = quotedEnd(data);
    // Only blanks may follow the closing quote.
    if (!end || !trim(data.substr(*end)).empty()) return std::nullopt;
    if (text) {
      std::size_t pos = 0;
      *text = toCp(*unquote(data, pos));
    }
    return RegType::String;
  }
  if (data.starts_with("dword:")) {
    const std::string_view digits = trimRight(data.substr(6));
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; }))
      return std::nullopt;
    return RegType::Dword;
  }
  // Plain hex: carries no type number, so it keeps this one.
  unsigned type = 3;
  if (data.starts_with("hex:")) {
    data.remove_prefix(4);
  } else if (data.starts_with("hex(")) {
    const std::size_t close = data.find("):");
    // The text hex( takes four characters, so close == 4 means no digits, and close > 12 means
    // more than eight, too many for 32 bits. For hex(7): close is 5 and the type 7.
    if (close == std::string_view::npos || close == 4 || close > 12) return std::nullopt;
    type = 0;
    for (char c : data.substr(4, close - 4)) {
      if (hexDigit(c) < 0) return std::nullopt;
      type = type * 16 + static_cast<unsigned>(hexDigit(c));
    }
    data.remove_prefix(close + 2);
  } else {
    return std::nullopt;
  }
  auto bytes = hexBytes(data);
  if (!bytes) return std::nullopt;
  const auto t = static_cast<RegType>(type);
  // For other types the caller's string stays untouched.
  if (text && (t == RegType::String || t == RegType::ExpandString)) *text = fromUtf16(*bytes);
  return t;
}

std::string ValueParts::name() const {
  std::size_t pos = 0;
  return quotedName.empty() ? std::string() : *unquote(quotedName, pos);
}

// The parts point into raw, which must outlive them. Blanks around the equals sign are skipped, so
// "1a" = "x" gives the name "1a" and the data "x", both with their quotes.
std::optional<ValueParts> splitValueLine(std::string_view raw) {
  ValueParts parts;
  std::size_t pos = 0;
  if (raw.starts_with('@')) {
    pos = 1;
  } else if (raw.starts_with('"')) {
    const auto end = quotedEnd(raw);
    if (!end) return std::nullopt;
    pos = *end;
    parts.quotedName = raw.substr(0, pos);
  } else {
    return std::nullopt;
  }
  const std::string_view after = trimLeft(raw.substr(pos));
  if (!after.starts_with('=')) return std::nullopt;
  parts.data = trimLeft(after.substr(1));
  return parts;
}

std::string joinedData(std::string_view data) {
  if (data.find('\n') == std::string_view::npos) return std::string(data);
  std::string out;
  bool first = true;
  while (true) {
    const std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    if (!first) line = trimLeft(line);
    first = false;
    if (end == std::string_view::npos) return out += line;
    if (line.ends_with('\\')) line.remove_suffix(1);
    out += line;
    data.remove_prefix(end + 1);
  }
}


}  // namespace sys::regfile
