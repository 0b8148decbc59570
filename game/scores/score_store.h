#pragma once
// The score tables in the registry: for each level, the six best results
// under HKEY_CURRENT_USER\Software\ZEFT\2.0\<level>, as twelve string values
// "1a" (name at place 1), "1b" (its points), ... "6a", "6b"; place 1 is the
// best. Points are decimal text, converted only to compare; the text shown to
// the player is the text stored, and entries that move keep their text.
//
// The store keeps nothing in memory: every call opens the key, works and
// closes it, as one locked registry operation (see platform/sys/registry.h),
// so a second running copy of the game never loses an insertion.
//
// Every failure is thrown as ScoreError, whose what() (UTF-8) is the text the
// game shows in a message box:
//   "'abc' is not a valid integer value"  a stored or given points text
//   "Invalid data type for '3b'"          a value that is not a string
//   "Failed to set data for '1a'"         the registry file cannot be saved
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sys/registry.h"

namespace scores {

// The key whose existence tells that the tables were created.
inline constexpr std::string_view kScoresKey = "Software\\ZEFT";
// Level 1 (easy), 2 (medium) and 3 (hard).
inline constexpr std::array<std::string_view, 3> kLevelKeys = {
    "Software\\ZEFT\\2.0\\1", "Software\\ZEFT\\2.0\\2", "Software\\ZEFT\\2.0\\3"};

class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScoreEntry {
  std::string name;    // CP1250
  std::string points;  // as stored
  bool operator==(const ScoreEntry&) const = default;
};

// Places 1 to 6.
using ScoreTable = std::array<ScoreEntry, 6>;

// The run time's integer conversion, kept strict: an optional sign and
// decimal digits, within 32 bits. No spaces, no hex, no empty text.
std::optional<std::int32_t> parsePoints(std::string_view text);

class ScoreStore {
 public:
  // The current user's registry in the per-user prefix.
  ScoreStore();
  explicit ScoreStore(sys::Registry registry) : registry_(std::move(registry)) {}

  // At program start: when kScoresKey is missing, writes the default tables
  // of levels 1, 2 and 3 in that order; when it exists, writes nothing at
  // all, even if a level key or some values are missing. True when the key
  // was found.
  bool CreateDefaultTablesIfMissing();

  // Creates the key when missing and writes "Anonim" with 6, 5, 4, 3, 2, 1
  // points, in the order "1a", "1b", ... "6a", "6b".
  void WriteDefaultScores(std::string_view keyPath);

  // Enters one result: it takes the first place k whose upper places all
  // have at least as many points and whose place and lower places all have
  // at most as many, so a new result ranks above equal ones; places below
  // move down one and the old place 6 drops out. When no place qualifies
  // (fewer points than place 6, or a table not in order) nothing is written.
  // Any points text that is not an integer stops it before writing.
  void InsertScore(std::string_view keyPath, std::string_view name, std::string_view pointsText);

  // The twelve texts for display, as stored; a missing key or value is empty.
  ScoreTable ReadTable(std::string_view keyPath);
  // The same, value by value in the order "1a", "1b", ... "6b" into `table`:
  // when a value cannot be read, the ones before it are in `table` already,
  // the later entries are untouched, and the error is thrown.
  void ReadTableInto(std::string_view keyPath, ScoreTable& table);

  // Damage the registry found in its file (for a message to the player).
  std::optional<sys::RegistryDamage> takeRegistryDamage() { return registry_.takeDamage(); }

 private:
  sys::Registry registry_;
};

}  // namespace scores
