#include "platform/sys/reg_file.h"

#include <algorithm>
#include <optional>

#include "platform/sys/cp1250.h"

namespace sys {
namespace {

constexpr std::string_view kSignature = "Windows Registry Editor Version 5.00";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view trim(std::string_view s) { return trimLeft(trimRight(s)); }

std::string fold(std::string_view cp) {
  std::string out(cp);
  for (char& c : out) c = static_cast<char>(cp1250::toLower(static_cast<unsigned char>(c)));
  return out;
}

bool equalFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return cp1250::toLower(static_cast<unsigned char>(x)) ==
                  cp1250::toLower(static_cast<unsigned char>(y));
         });
}

// Joins the non-empty components, so "\\Software\\\\ZEFT\\" is "Software\\ZEFT".
std::string normalizePath(std::string_view path) {
  std::string out;
  while (!path.empty()) {
    std::size_t end = path.find('\\');
    std::string_view part = path.substr(0, end);
    path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
    if (part.empty()) continue;
    if (!out.empty()) out += '\\';
    out += part;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    // decodeUtf8 gives U+FFFD for malformed input; a real U+FFFD is written EF BF BD.
    if (cp1250::decodeUtf8(s, i) == 0xFFFD && s.substr(start, i - start) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

// The bytes of CP1250 that have no character (0x81, 0x83, ...) stand for the
// control characters of the same number, as Windows converts them, so that
// every byte string survives the trip through UTF-16.
char32_t registryUnicode(unsigned char c) {
  const char32_t u = cp1250::toUnicode(c);
  return u == 0 ? c : u;
}

std::optional<unsigned char> registryByte(char32_t u) {
  if (u >= 0x80 && u < 0xA0 && cp1250::toUnicode(static_cast<unsigned char>(u)) == 0)
    return static_cast<unsigned char>(u);
  return cp1250::fromUnicode(u);
}

// UTF-8 to CP1250; characters outside the code page are dropped.
std::string toCp(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size())
    if (auto c = registryByte(cp1250::decodeUtf8(utf8, i))) out += static_cast<char>(*c);
  return out;
}

// Text that a quoted string holds without ambiguity: no line breaks or other
// control characters, nothing that would not come back from UTF-8.
bool isQuotable(std::string_view cp) {
  return std::all_of(cp.begin(), cp.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 0x20 || c == '\t') && cp1250::toUnicode(c) != 0;
  });
}

std::string quote(std::string_view cp) {
  std::string out = "\"";
  for (char c : cp1250::toUtf8(cp)) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

// Reads the quoted string starting at s[pos] == '"', leaving pos after the
// closing quote. Only \\ and \" are escapes; any other backslash is taken as
// it stands, as regedit does.
std::optional<std::string> unquote(std::string_view s, std::size_t& pos) {
  std::string out;
  for (std::size_t i = pos + 1; i < s.size(); ++i) {
    if (s[i] == '"') {
      pos = i + 1;
      return out;
    }
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
    out += s[i];
  }
  return std::nullopt;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "01,0a, ff" -> bytes; nothing when an item is not one or two hex digits.
std::optional<std::string> hexBytes(std::string_view list) {
  std::string out;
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

// UTF-16LE string data -> CP1250, without the terminating NUL.
std::string fromUtf16(std::string_view bytes) {
  std::u32string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    units += static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
  if (!units.empty() && units.back() == 0) units.pop_back();
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000)
      u = 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00);
    if (auto c = registryByte(u)) out += static_cast<char>(*c);
  }
  return out;
}

// A whole UTF-16LE file (after its mark) as UTF-8.
std::string utf16FileToUtf8(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t u = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1])
                                                            << 8;
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low =
          static_cast<unsigned char>(bytes[i + 2]) | static_cast<unsigned char>(bytes[i + 3]) << 8;
      if (low >= 0xDC00 && low < 0xE000) {
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    appendUtf8(out, u);
  }
  return out;
}

// A string that cannot be quoted is written the way regedit writes such a
// REG_SZ: its UTF-16LE bytes with the terminating NUL.
std::string hexString(std::string_view cp) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out = "hex(1):";
  auto byte = [&](unsigned value) {
    if (out.back() != ':') out += ',';
    out += kDigits[value >> 4];
    out += kDigits[value & 15];
  };
  for (char c : cp) {
    const char32_t u = registryUnicode(static_cast<unsigned char>(c));
    byte(u & 0xFF);
    byte(u >> 8);
  }
  byte(0);
  byte(0);
  return out;
}

std::string valueLine(std::string_view name, std::string_view text) {
  return (name.empty() ? std::string("@") : quote(name)) + '=' +
         (isQuotable(text) ? quote(text) : hexString(text));
}

// The data after '=': nothing when it is not in one of regedit's forms.
std::optional<RegFile::Value> parseData(std::string_view data) {
  RegFile::Value v;
  if (data.starts_with('"')) {
    std::size_t pos = 0;
    auto text = unquote(data, pos);
    if (!text || !trim(data.substr(pos)).empty()) return std::nullopt;
    v.type = RegType::String;
    v.text = toCp(*text);
    return v;
  }
  if (data.starts_with("dword:")) {
    const std::string_view digits = trimRight(data.substr(6));
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; }))
      return std::nullopt;
    v.type = RegType::Dword;
    return v;
  }
  unsigned type = 3;
  if (data.starts_with("hex:")) {
    data.remove_prefix(4);
  } else if (data.starts_with("hex(")) {
    const std::size_t close = data.find("):");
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
  v.type = static_cast<RegType>(type);
  if (v.type == RegType::String || v.type == RegType::ExpandString) v.text = fromUtf16(*bytes);
  return v;
}

}  // namespace

RegFile RegFile::parse(std::string_view bytes, std::string root, std::vector<int>& damagedLines) {
  RegFile out(std::move(root));
  std::string text;
  if (bytes.starts_with("\xFF\xFE"))
    text = utf16FileToUtf8(bytes.substr(2));
  else
    text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;

  std::vector<std::string_view> lines;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }

  // Lines are seen in order; only the first can be found damaged twice.
  const std::size_t before = damagedLines.size();
  auto damaged = [&](std::size_t index) {
    const int number = static_cast<int>(index) + 1;
    if (damagedLines.size() == before || damagedLines.back() != number)
      damagedLines.push_back(number);
  };

  // A file without the signature is damaged at its first line, but what
  // follows may still be readable.
  std::size_t i = 0;
  if (!lines.empty()) {
    if (trim(lines[0]) == kSignature)
      i = 1;
    else
      damaged(0);
  }

  Key* key = nullptr;
  for (; i < lines.size(); ++i) {
    const std::string_view line = trim(lines[i]);
    if (line.empty() || line.front() == ';') continue;
    if (!isValidUtf8(line)) {
      if (line.front() == '[') key = nullptr;
      damaged(i);
      continue;
    }

    if (line.front() == '[') {
      key = nullptr;
      if (line.back() != ']') {
        damaged(i);
        continue;
      }
      const std::string path = toCp(line.substr(1, line.size() - 2));
      const std::size_t cut = std::min(path.find('\\'), path.size());
      if (fold(path.substr(0, cut)) != fold(out.root_)) {  // another root, or a deletion "[-..."
        damaged(i);
        continue;
      }
      const std::string inner = normalizePath(std::string_view(path).substr(cut));
      key = out.findKey(inner);
      if (!key) {
        key = &out.addKey(inner);
        key->header = line;
      }
      continue;
    }

    // A value: "name"=data or @=data; hex data may go on over lines ending in '\'.
    const std::size_t first = i;
    std::string raw(line);
    std::size_t pos = 0;
    std::optional<std::string> name;
    if (line.front() == '@') {
      name = "";
      pos = 1;
    } else if (line.front() == '"') {
      name = unquote(line, pos);
    }
    std::string_view after = name ? trimLeft(line.substr(pos)) : std::string_view();
    const bool assigns = after.starts_with('=');
    std::string data(assigns ? trimLeft(after.substr(1)) : std::string_view());
    if (data.starts_with("hex")) {
      while (data.ends_with('\\') && i + 1 < lines.size()) {
        data.pop_back();
        const std::string_view next = trimRight(lines[++i]);
        data += trimLeft(next);
        raw += '\n';
        raw += next;
      }
    }
    if (!key || !assigns) {
      damaged(first);
      continue;
    }
    auto value = isValidUtf8(raw) ? parseData(data) : std::nullopt;
    if (!value) {
      damaged(first);
      continue;
    }
    value->name = toCp(*name);
    value->line = std::move(raw);
    auto same = std::find_if(key->values.begin(), key->values.end(),
                             [&](const Value& v) { return equalFolded(v.name, value->name); });
    if (same != key->values.end())
      *same = std::move(*value);  // the later line wins, as when regedit imports the file
    else
      key->values.push_back(std::move(*value));
  }
  return out;
}

std::string RegFile::serialize() const {
  std::string out(kSignature);
  out += "\n\n";
  for (const Key& key : keys_) {
    out += key.header;
    out += '\n';
    for (const Value& v : key.values) {
      out += v.line;
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

bool RegFile::isStorableName(std::string_view name) { return isQuotable(name); }

bool RegFile::keyExists(std::string_view path) const {
  const std::string folded = fold(normalizePath(path));
  if (folded.empty()) return true;
  return std::any_of(keys_.begin(), keys_.end(), [&](const Key& k) {
    return k.folded == folded || (k.folded.size() > folded.size() && k.folded.starts_with(folded) &&
                                  k.folded[folded.size()] == '\\');
  });
}

bool RegFile::createKey(std::string_view path) {
  const std::string whole = normalizePath(path);
  if (!isStorableName(whole)) return false;
  // Every key above gets its own section too, as in an export.
  std::size_t end = 0;
  do {
    end = std::min(whole.find('\\', end + 1), whole.size());
    const std::string prefix = whole.substr(0, end);
    if (!findKey(prefix)) addKey(prefix);
  } while (end < whole.size());
  return true;
}

const RegFile::Value* RegFile::findValue(std::string_view keyPath, std::string_view name) const {
  const Key* key = findKey(keyPath);
  if (!key) return nullptr;
  for (const Value& v : key->values)
    if (equalFolded(v.name, name)) return &v;
  return nullptr;
}

RegFile::Value* RegFile::storeValue(std::string_view keyPath, std::string_view name) {
  if (!isStorableName(name)) return nullptr;
  Key* key = findKey(keyPath);
  if (!key) {
    if (!createKey(keyPath)) return nullptr;
    key = findKey(keyPath);
  }
  auto same = std::find_if(key->values.begin(), key->values.end(),
                           [&](const Value& v) { return equalFolded(v.name, name); });
  if (same != key->values.end()) return &*same;  // keeps its name's letter case
  Value& v = key->values.emplace_back();
  v.name = std::string(name);
  return &v;
}

bool RegFile::setString(std::string_view keyPath, std::string_view name, std::string_view text) {
  Value* v = storeValue(keyPath, name);
  if (!v) return false;
  v->type = RegType::String;
  v->text = std::string(text);
  v->line = valueLine(v->name, v->text);
  return true;
}

bool RegFile::setDword(std::string_view keyPath, std::string_view name, std::uint32_t number) {
  Value* v = storeValue(keyPath, name);
  if (!v) return false;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits(8, '0');
  for (int i = 7; i >= 0; --i, number >>= 4) digits[static_cast<std::size_t>(i)] = kDigits[number & 15];
  v->type = RegType::Dword;
  v->text.clear();
  v->line = (v->name.empty() ? std::string("@") : quote(v->name)) + "=dword:" + digits;
  return true;
}

bool RegFile::deleteValue(std::string_view keyPath, std::string_view name) {
  Key* key = findKey(keyPath);
  if (!key) return false;
  const auto removed = std::erase_if(key->values, [&](const Value& v) { return equalFolded(v.name, name); });
  return removed > 0;
}

bool RegFile::deleteKey(std::string_view path) {
  const std::string folded = fold(normalizePath(path));
  if (folded.empty() || !keyExists(path)) return false;
  std::erase_if(keys_, [&](const Key& k) {
    return k.folded == folded ||
           (k.folded.size() > folded.size() && k.folded.starts_with(folded) && k.folded[folded.size()] == '\\');
  });
  return true;
}

RegFile::Key* RegFile::findKey(std::string_view path) {
  const std::string folded = fold(normalizePath(path));
  auto found =
      std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.folded == folded; });
  return found == keys_.end() ? nullptr : &*found;
}

const RegFile::Key* RegFile::findKey(std::string_view path) const {
  const std::string folded = fold(normalizePath(path));
  auto found =
      std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.folded == folded; });
  return found == keys_.end() ? nullptr : &*found;
}

RegFile::Key& RegFile::addKey(std::string path) {
  Key& k = keys_.emplace_back();
  k.folded = fold(path);
  k.header = '[' + root_ + (path.empty() ? "" : '\\' + cp1250::toUtf8(path)) + ']';
  k.path = std::move(path);
  return k;
}

}  // namespace sys
