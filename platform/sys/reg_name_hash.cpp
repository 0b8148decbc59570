/*
 * Finds names without regard to case by reducing them to hashes or lower-case text. nameHashOf
 * takes a wanted name and lineNameHash a raw value line; both feed folded CP1250 bytes to the same
 * hash, so equal names give equal hashes. Different names can still collide, so a hash match has
 * to be confirmed by comparing the names themselves.
 */
#include "platform/sys/reg_name_hash.h"

#include <algorithm>

#include "platform/sys/cp1250.h"
#include "platform/sys/reg_text.h"
#include "platform/sys/regedit_syntax.h"

namespace sys::regfile {
namespace {

// FNV-1a over the folded CP1250 bytes of a name.
struct NameHash {
  std::size_t value = 14695981039346656037ull;
  void add(unsigned char c) { value = (value ^ cp1250::toLower(c)) * 1099511628211ull; }
};

}  // namespace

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

std::size_t nameHashOf(std::string_view cpName) {
  NameHash h;
  for (char c : cpName) h.add(static_cast<unsigned char>(c));
  return h.value;
}

std::size_t lineNameHash(std::string_view line) {
  NameHash h;
  // The start value is also what nameHashOf gives for an empty name.
  if (!line.starts_with('"')) return h.value;  // '@', the default value
  // The closing quote must exist. For "1a"=... quotedEnd gives 4, so 2 characters are taken.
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
    // A character outside the code page adds nothing, just as toCp drops it, so both hashes agree.
    if (auto c = registryByte(cp1250::decodeUtf8(inner, i))) h.add(*c);
  }
  return h.value;
}

std::string nameOfLine(std::string_view line) { return toCp(splitValueLine(line)->name()); }

}  // namespace sys::regfile
