#include "platform/sys/reg_file.h"

#include <algorithm>
#include <functional>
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
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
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

// Where the quoted string starting at s[0] == '"' ends (after its closing
// quote), as unquote reads it; nothing when it is not closed.
std::optional<std::size_t> quotedEnd(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '"') return i + 1;
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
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

// The data after '=': nothing when it is not in one of regedit's forms. The
// text of string values is decoded only when `text` asks for it.
std::optional<RegType> parseData(std::string_view data, std::string* text = nullptr) {
  if (data.starts_with('"')) {
    const auto end = quotedEnd(data);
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
  const auto t = static_cast<RegType>(type);
  if (text && (t == RegType::String || t == RegType::ExpandString)) *text = fromUtf16(*bytes);
  return t;
}

// FNV-1a over the folded CP1250 bytes of a name.
struct NameHash {
  std::size_t value = 14695981039346656037ull;
  void add(unsigned char c) { value = (value ^ cp1250::toLower(c)) * 1099511628211ull; }
};

// A value line split into its name (UTF-8, unquoted; empty for '@') and the
// data after '=' as written, continuation lines included.
struct ValueParts {
  std::string_view quotedName;  // with its quotes; empty for '@'
  std::string_view data;
  std::string name() const {
    std::size_t pos = 0;
    return quotedName.empty() ? std::string() : *unquote(quotedName, pos);
  }
};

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

// Hex data continued over lines ending in '\\', joined into one list.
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

std::size_t nameHashOf(std::string_view cpName) {
  NameHash h;
  for (char c : cpName) h.add(static_cast<unsigned char>(c));
  return h.value;
}

// The same hash straight from a value line's quoted UTF-8 name, without
// building the name: every line's name is hashed when the file is read.
std::size_t lineNameHash(std::string_view line) {
  NameHash h;
  if (!line.starts_with('"')) return h.value;  // '@', the default value
  const std::string_view inner = line.substr(1, *quotedEnd(line) - 2);
  std::string_view::size_type i = 0;
  while (i < inner.size()) {
    std::size_t start = i;
    if (inner[i] == '\\' && i + 1 < inner.size() && (inner[i + 1] == '\\' || inner[i + 1] == '"')) start = ++i;
    if (static_cast<unsigned char>(inner[start]) < 0x80) {
      h.add(static_cast<unsigned char>(inner[start]));
      i = start + 1;
      continue;
    }
    i = start;
    if (auto c = registryByte(cp1250::decodeUtf8(inner, i))) h.add(*c);
  }
  return h.value;
}

bool sameName(std::string_view lineA, std::string_view lineB) {
  return equalFolded(toCp(splitValueLine(lineA)->name()), toCp(splitValueLine(lineB)->name()));
}

// Keeps one value per name, the later line in the place of the first, as
// regedit's import does: linear in the key's values.
void dropRepeatedNames(std::vector<RegFile::Value>& values) {
  if (values.size() < 2) return;
  std::vector<bool> dropped(values.size(), false);
  bool any = false;
  auto keepLater = [&](std::size_t first, std::size_t later) {
    values[first] = values[later];
    dropped[later] = any = true;
  };
  if (values.size() <= 8) {
    for (std::size_t i = 1; i < values.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (!dropped[j] && values[j].nameHash == values[i].nameHash && sameName(values[j].line, values[i].line)) {
          keepLater(j, i);
          break;
        }
  } else {
    std::unordered_multimap<std::size_t, std::size_t> first;
    first.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      auto [from, to] = first.equal_range(values[i].nameHash);
      auto same = std::find_if(from, to, [&](const auto& e) { return sameName(values[e.second].line, values[i].line); });
      if (same != to)
        keepLater(same->second, i);
      else
        first.emplace(values[i].nameHash, i);
    }
  }
  if (!any) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!dropped[i]) values[out++] = values[i];
  values.resize(out);
}

}  // namespace

RegFile RegFile::parse(std::string bytes, std::string root, std::vector<int>& damagedLines) {
  RegFile out(std::move(root));
  out.bytes_ = std::make_shared<const std::string>(std::move(bytes));
  std::string_view rest = *out.bytes_;
  if (rest.starts_with("\xFF\xFE")) {
    out.text_ = std::make_shared<const std::string>(utf16FileToUtf8(rest.substr(2)));
    rest = *out.text_;
  } else {
    out.text_ = out.bytes_;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  }

  std::size_t lineIndex = 0;  // 0-based number of the line taken last
  bool atStart = true;
  auto nextLine = [&](std::string_view& line) {
    if (rest.empty()) return false;
    const std::size_t end = rest.find('\n');
    line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    lineIndex = atStart ? 0 : lineIndex + 1;
    atStart = false;
    return true;
  };

  // Lines are seen in order; only the first can be found damaged twice.
  const std::size_t before = damagedLines.size();
  auto damaged = [&](std::size_t index) {
    const int number = static_cast<int>(index) + 1;
    if (damagedLines.size() == before || damagedLines.back() != number)
      damagedLines.push_back(number);
  };

  std::string_view raw;
  if (!nextLine(raw)) return out;
  // A file without the signature is damaged at its first line, but what
  // follows may still be readable.
  bool firstLine = trim(raw) != kSignature;  // then read as content too
  if (firstLine) damaged(0);

  Key* key = nullptr;
  while (firstLine || nextLine(raw)) {
    firstLine = false;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (!isValidUtf8(line)) {
      if (line.front() == '[') key = nullptr;
      damaged(lineIndex);
      continue;
    }

    if (line.front() == '[') {
      key = nullptr;
      if (line.back() != ']') {
        damaged(lineIndex);
        continue;
      }
      const std::string path = toCp(line.substr(1, line.size() - 2));
      const std::size_t cut = std::min(path.find('\\'), path.size());
      if (fold(path.substr(0, cut)) != fold(out.root_)) {  // another root, or a deletion "[-..."
        damaged(lineIndex);
        continue;
      }
      const std::string inner = normalizePath(std::string_view(path).substr(cut));
      auto [at, fresh] = out.index_.try_emplace(fold(inner), out.keys_.size());
      if (fresh) out.keys_.push_back(Key{line, {}});
      key = &out.keys_[at->second];
      continue;
    }

    // A value: "name"=data or @=data; hex data may go on over lines ending in '\\'.
    const std::size_t first = lineIndex;
    std::string_view whole = line;
    std::string joined;  // only for data continued over lines
    auto parts = splitValueLine(line);
    if (parts && parts->data.starts_with("hex")) {
      std::string_view next;
      while (trimRight(whole).ends_with('\\') && nextLine(next)) {
        if (joined.empty()) joined = whole;
        joined += '\n';
        joined += trimRight(next);
        whole = joined;
      }
      if (!joined.empty()) parts = splitValueLine(joined);
    }
    if (!key || !parts) {
      damaged(first);
      continue;
    }
    // The first line was checked above; only continued data needs a look.
    const auto type = joined.empty()        ? parseData(parts->data)
                      : isValidUtf8(joined) ? parseData(joinedData(parts->data))
                                            : std::nullopt;
    if (!type) {
      damaged(first);
      continue;
    }
    const std::string_view stored = joined.empty() ? line : out.own(std::move(joined));
    key->values.push_back(Value{stored, *type, lineNameHash(stored)});
  }
  for (Key& k : out.keys_) dropRepeatedNames(k.values);
  return out;
}

const std::string& RegFile::original() const {
  static const std::string kNone;
  return bytes_ ? *bytes_ : kNone;
}

std::string_view RegFile::own(std::string text) { return owned_.emplace_back(std::move(text)); }

std::string RegFile::serialize() const {
  std::string out(kSignature);
  out.reserve(text_ ? text_->size() + 4096 : 4096);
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
  if (folded.empty() || index_.contains(folded)) return true;
  // A key below it: one look at each key, no more.
  return std::any_of(index_.begin(), index_.end(), [&](const auto& entry) {
    const std::string& k = entry.first;
    return k.size() > folded.size() && k.starts_with(folded) && k[folded.size()] == '\\';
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
  const std::size_t hash = nameHashOf(name);
  for (const Value& v : key->values)
    if (v.nameHash == hash && equalFolded(toCp(splitValueLine(v.line)->name()), name)) return &v;
  return nullptr;
}

std::string RegFile::textOf(const Value& value) {
  std::string text;
  parseData(joinedData(splitValueLine(value.line)->data), &text);
  return text;
}

RegFile::Data RegFile::dataOf(const Value& value) {
  return Data{value.type, std::string(splitValueLine(value.line)->data)};
}

bool RegFile::setString(std::string_view keyPath, std::string_view name, std::string_view text) {
  if (!isStorableName(name)) return false;
  return setLine(keyPath, name, RegType::String, isQuotable(text) ? quote(text) : hexString(text));
}

bool RegFile::setData(std::string_view keyPath, std::string_view name, const Data& data) {
  if (!isStorableName(name)) return false;
  return setLine(keyPath, name, data.type, data.text);
}

bool RegFile::setDword(std::string_view keyPath, std::string_view name, std::uint32_t number) {
  if (!isStorableName(name)) return false;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits(8, '0');
  for (int i = 7; i >= 0; --i, number >>= 4) digits[static_cast<std::size_t>(i)] = kDigits[number & 15];
  return setLine(keyPath, name, RegType::Dword, "dword:" + digits);
}

bool RegFile::deleteValue(std::string_view keyPath, std::string_view name) {
  Key* key = findKey(keyPath);
  if (!key) return false;
  const std::size_t hash = nameHashOf(name);
  return std::erase_if(key->values, [&](const Value& v) {
           return v.nameHash == hash && equalFolded(toCp(splitValueLine(v.line)->name()), name);
         }) > 0;
}

bool RegFile::deleteKey(std::string_view path) {
  const std::string folded = fold(normalizePath(path));
  if (folded.empty() || !keyExists(path)) return false;
  auto doomed = [&](const std::string& k) {
    return k == folded || (k.size() > folded.size() && k.starts_with(folded) && k[folded.size()] == '\\');
  };
  // Keys keep their file order; the index is made again for the keys left.
  std::vector<std::string> pathOf(keys_.size());
  for (const auto& [k, i] : index_) pathOf[i] = k;
  std::vector<Key> kept;
  index_.clear();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (doomed(pathOf[i])) continue;
    index_.emplace(pathOf[i], kept.size());
    kept.push_back(keys_[i]);
  }
  keys_ = std::move(kept);
  return true;
}

bool RegFile::setLine(std::string_view keyPath, std::string_view name, RegType type, std::string data) {
  Key* key = findKey(keyPath);
  if (!key) {
    if (!createKey(keyPath)) return false;
    key = findKey(keyPath);
  }
  const std::size_t hash = nameHashOf(name);
  Value* same = nullptr;
  for (Value& v : key->values)
    if (v.nameHash == hash && equalFolded(toCp(splitValueLine(v.line)->name()), name)) same = &v;
  // An existing value keeps its name's letter case.
  const std::string stored = same ? toCp(splitValueLine(same->line)->name()) : std::string(name);
  const std::string_view line = own((stored.empty() ? std::string("@") : quote(stored)) + '=' + data);
  if (same)
    *same = Value{line, type, hash};
  else
    key->values.push_back(Value{line, type, hash});
  return true;
}

RegFile::Key* RegFile::findKey(std::string_view path) {
  auto found = index_.find(fold(normalizePath(path)));
  return found == index_.end() ? nullptr : &keys_[found->second];
}

const RegFile::Key* RegFile::findKey(std::string_view path) const {
  auto found = index_.find(fold(normalizePath(path)));
  return found == index_.end() ? nullptr : &keys_[found->second];
}

RegFile::Key& RegFile::addKey(const std::string& path) {
  index_.emplace(fold(path), keys_.size());
  const std::string_view header =
      own('[' + root_ + (path.empty() ? "" : '\\' + cp1250::toUtf8(path)) + ']');
  return keys_.emplace_back(Key{header, {}});
}

}  // namespace sys
