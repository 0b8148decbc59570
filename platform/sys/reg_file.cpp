/*
 * Parses a registry export into keys and values, finds and edits them, and writes the text back.
 * Headers and values are views, either of the text as read or of lines made later and kept by
 * own(), so that storage must live as long as the keys do. Lookups normalize and fold the path, go
 * through index_ to a position in keys_, then compare name hashes before names. The setters all
 * end in setLine, which builds a new line and never alters an old one.
 */
#include "platform/sys/reg_file.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/sys/cp1250.h"
#include "platform/sys/reg_name_hash.h"
#include "platform/sys/reg_text.h"
#include "platform/sys/regedit_syntax.h"

namespace sys {

using namespace regfile;

namespace {

constexpr std::string_view kSignature = "Windows Registry Editor Version 5.00";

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

bool sameName(std::string_view lineA, std::string_view lineB) {
  return equalFolded(nameOfLine(lineA), nameOfLine(lineB));
}

// Keeps one value per name, the later line in the place of the first, as
// regedit's import does: linear in the key's values.
void dropRepeatedNames(std::vector<RegFile::Value>& values) {
  if (values.size() < 2) return;
  std::vector<bool> dropped(values.size(), false);
  bool any = false;
  // The later value goes into the earlier slot, so a=1, b=2, a=3 becomes a=3, b=2.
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
    // A multimap, because different names may share a hash. It holds the slot of each name's first
    // line, which stays right after keepLater has overwritten the value there.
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
  // The text sits behind a shared pointer, so moving the RegFile leaves the characters where the
  // views point; a plain string member could carry short text along with it.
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
    // An unsigned first line that is also unreadable as content would be counted twice. Comparing
    // with before keeps numbers already in the caller's list out of this test.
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
      // A section that cannot be read still ends the one before it. Otherwise its values would
      // land in the wrong key; with no key they are reported as damaged instead.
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
      // For HKEY_CURRENT_USER\Software\ZEFT cut is 17, and normalizePath drops the leading
      // backslash, leaving Software\ZEFT. With no backslash cut is the whole length and the inner
      // path is empty, which means the root.
      const std::size_t cut = std::min(path.find('\\'), path.size());
      if (fold(path.substr(0, cut)) != fold(out.root_)) {  // another root, or a deletion "[-..."
        damaged(lineIndex);
        continue;
      }
      const std::string inner = normalizePath(std::string_view(path).substr(cut));
      // A section that appears again adds to the first one and keeps the first header. key points
      // into keys_, so it is taken only after the push_back that may move the elements.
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
      // The backslash is tested before nextLine, so another line is taken only when the data goes
      // on. whole is set again after each append because joined may have moved its characters.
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
    // A one-line value stays a view of the file's text; only joined data needs storage of its own.
    const std::string_view stored = joined.empty() ? line : out.own(std::move(joined));
    key->values.push_back(Value{stored, *type, lineNameHash(stored)});
  }
  // Done last, since a key's values may come from several sections.
  for (Key& k : out.keys_) dropRepeatedNames(k.values);
  return out;
}

const std::string& RegFile::original() const {
  static const std::string kNone;
  return bytes_ ? *bytes_ : kNone;
}

// A deque does not move its elements when it grows at the end, so the views handed out earlier
// stay valid.
std::string_view RegFile::own(std::string text) { return owned_.emplace_back(std::move(text)); }

// Comments and the lines parse skipped are not in keys_, so they are not written.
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
    // With only a section for Software\ZEFT\2.0, Software\ZEFT exists but Software\ZE does not, as
    // the next character must be a backslash.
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
    // For Software\ZEFT end is 8 and then 13, which gives Software first and then the whole path.
    end = std::min(whole.find('\\', end + 1), whole.size());
    const std::string prefix = whole.substr(0, end);
    if (!findKey(prefix)) addKey(prefix);
  } while (end < whole.size());
  return true;
}

// The pointer leads into the key's vector, so it must not be used after the hive is next changed.
const RegFile::Value* RegFile::findValue(std::string_view keyPath, std::string_view name) const {
  const Key* key = findKey(keyPath);
  if (!key) return nullptr;
  const auto at = valueAt(*key, name);
  return at == key->values.end() ? nullptr : &*at;
}

std::vector<RegFile::Value>::const_iterator RegFile::valueAt(const Key& key, std::string_view name) {
  // A key holds one value per name (see dropRepeatedNames): the first match is the one.
  const std::size_t hash = nameHashOf(name);
  return std::find_if(key.values.begin(), key.values.end(), [&](const Value& v) {
    // The hash test spares decoding names that cannot match. It needs lineNameHash and nameHashOf
    // to agree, as parse stores the one and setLine the other.
    return v.nameHash == hash && equalFolded(nameOfLine(v.line), name);
  });
}

std::string RegFile::textOf(const Value& value) {
  std::string text;
  // The split is not tested here, so the Value must come from parse, which stores no line that
  // fails it, or from setLine, which builds name=data.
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
  // The text is stored as it stands, without being parsed, so it must be what dataOf gave together
  // with that type.
  return setLine(keyPath, name, data.type, data.text);
}

bool RegFile::setDword(std::string_view keyPath, std::string_view name, std::uint32_t number) {
  if (!isStorableName(name)) return false;
  return setLine(keyPath, name, RegType::Dword, dwordData(number));
}

bool RegFile::deleteValue(std::string_view keyPath, std::string_view name) {
  Key* key = findKey(keyPath);
  if (!key) return false;
  const auto at = valueAt(*key, name);
  if (at == key->values.end()) return false;
  key->values.erase(at);
  return true;
}

bool RegFile::deleteKey(std::string_view path) {
  const std::string folded = fold(normalizePath(path));
  if (folded.empty() || !keyExists(path)) return false;
  auto doomed = [&](const std::string& k) {
    return k == folded || (k.size() > folded.size() && k.starts_with(folded) && k[folded.size()] == '\\');
  };
  // Keys keep their file order; the index is made again for the keys left.
  std::vector<std::string> pathOf(keys_.size());
  // A Key holds no path of its own, so the paths are read back from the index, which has one entry
  // per key. If keys 1 and 2 of 0 to 3 are removed, key 3 moves to position 1.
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
  const auto at = valueAt(*key, name);
  const bool exists = at != key->values.end();
  // An existing value keeps its name's letter case.
  const std::string stored = exists ? nameOfLine(at->line) : std::string(name);
  // Setting "NAME" where "Name" exists writes "Name" again. An empty name is written as @, the
  // key's default value.
  const std::string_view line = own((stored.empty() ? std::string("@") : quote(stored)) + '=' + data);
  const Value value{line, type, nameHashOf(name)};
  if (exists)
    key->values[static_cast<std::size_t>(at - key->values.begin())] = value;
  else
    key->values.push_back(value);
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
  // The size before the push is the new key's position. The caller must have found the path
  // missing, since emplace leaves an existing entry alone and the new key would then have none.
  index_.emplace(fold(path), keys_.size());
  const std::string_view header =
      own('[' + root_ + (path.empty() ? "" : '\\' + cp1250::toUtf8(path)) + ']');
  return keys_.emplace_back(Key{header, {}});
}

}  // namespace sys
