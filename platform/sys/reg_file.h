#pragma once
// The text of one registry hive in the regedit export format, the way it is
// kept on disk (UTF-8):
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\ZEFT\2.0\1]
//   "1a"="Anonim"
//   "1b"="6"
//
// Key paths, value names and string data are CP1250 here, UTF-8 on disk.
// Key paths are given without the root ("Software\\ZEFT"); like the Windows
// registry, keys and value names are found without regard to letter case and
// keep the case they were created with.
//
// A line that cannot be read is skipped and its number reported; everything
// else is kept. Values and keys nobody wrote to are written back exactly as
// they were read (also data types other than strings and characters outside
// CP1250), so rewriting the file loses nothing that could be read.
//
// Work is proportional to what an operation touches: the file is read once
// and kept as it is; keys are found through an index, and a value's name and
// text are decoded only when it is looked at. Checking the whole file for
// damage is one pass without copies of its lines.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sys {

// Registry data types as numbered by Windows; regedit writes `hex(N):`.
enum class RegType : std::uint32_t {
  None = 0,
  String = 1,        // "text" or hex(1): (UTF-16LE)
  ExpandString = 2,  // hex(2):
  Binary = 3,        // hex:
  Dword = 4,         // dword:
  MultiString = 7,   // hex(7):
  Qword = 11,        // hex(b):
};

class RegFile {
 public:
  struct Value {
    std::string_view line;  // as written in the file (UTF-8; several lines for long hex data)
    RegType type = RegType::String;
    std::size_t nameHash = 0;  // of the folded name, to skip other names cheaply
  };

  // A value's data exactly as stored (the text after '='), whatever its type
  // and characters, so it can be stored again under another name unchanged.
  struct Data {
    RegType type = RegType::String;
    std::string text;
    bool operator==(const Data&) const = default;
  };

  // An empty hive whose keys start with `root` ("HKEY_CURRENT_USER").
  explicit RegFile(std::string root) : root_(std::move(root)) {}
  // Values point into the file's text: moved, never copied.
  RegFile(RegFile&&) noexcept = default;
  RegFile& operator=(RegFile&&) noexcept = default;
  RegFile(const RegFile&) = delete;
  RegFile& operator=(const RegFile&) = delete;

  // Reads a hive file (UTF-8, with or without a byte-order mark; UTF-16LE with
  // its mark as regedit writes it is accepted too). The 1-based numbers of the
  // lines that could not be read are appended to `damagedLines`.
  static RegFile parse(std::string bytes, std::string root, std::vector<int>& damagedLines);
  // The file's text, UTF-8.
  std::string serialize() const;
  // The bytes parse() was given, as they were.
  const std::string& original() const;

  // A key exists when it has a section or a key below it has one; the root
  // (empty path) always exists.
  bool keyExists(std::string_view path) const;
  // Adds the key and the missing keys above it. False when a name cannot be
  // stored in the file (a line break, a character outside CP1250).
  bool createKey(std::string_view path);
  // Nothing when the key or the value is missing.
  const Value* findValue(std::string_view keyPath, std::string_view name) const;
  // The CP1250 text of a String or ExpandString value.
  static std::string textOf(const Value& value);
  static Data dataOf(const Value& value);
  // Stores `text` as a String value, replacing any value of that name (of
  // any type) in place, creating the key when missing. False, changing
  // nothing, when the key path or the name cannot be stored; any text can.
  bool setString(std::string_view keyPath, std::string_view name, std::string_view text);
  // The same for data taken from another value.
  bool setData(std::string_view keyPath, std::string_view name, const Data& data);
  // Stores a 32-bit number (REG_DWORD) the same way.
  bool setDword(std::string_view keyPath, std::string_view name, std::uint32_t number);
  // False when the key or the value is missing.
  bool deleteValue(std::string_view keyPath, std::string_view name);
  // Removes the key with its values and every key below it; false when it is
  // missing. The root cannot be removed.
  bool deleteKey(std::string_view path);

  // True when the text can be stored as a value name or a key name.
  static bool isStorableName(std::string_view name);

 private:
  struct Key {
    std::string_view header;  // the section's line, "[...]", UTF-8
    std::vector<Value> values;
  };

  // Where the value of that name is in the key (letter case aside), or end().
  static std::vector<Value>::const_iterator valueAt(const Key& key, std::string_view name);
  Key* findKey(std::string_view path);
  const Key* findKey(std::string_view path) const;
  Key& addKey(const std::string& path);
  bool setLine(std::string_view keyPath, std::string_view name, RegType type, std::string line);
  std::string_view own(std::string text);

  std::string root_;
  // What the views point into: the file's text as read, and lines made since.
  std::shared_ptr<const std::string> bytes_;
  std::shared_ptr<const std::string> text_;  // bytes_ itself unless they were UTF-16
  std::deque<std::string> owned_;
  std::vector<Key> keys_;
  std::unordered_map<std::string, std::size_t> index_;  // folded path -> keys_
};

}  // namespace sys
