/*
 * Keeps the six-place score tables as registry strings and ranks new results into them. The public
 * methods pass their work as a lambda to guarded(), which runs it as one registry update and turns
 * registry errors into ScoreError. Inserting reads and checks the old table first, then finds the
 * place, and writes only after that, so bad points text leaves the table as it was.
 */
#include "game/scores/score_store.h"

#include <limits>

#include "platform/sys/cp1250.h"

namespace scores {
namespace {

constexpr std::array<std::string_view, 6> kDefaultPoints = {"6", "5", "4", "3", "2", "1"};

// Places count from 1 in value names and from 0 in arrays: place 3 is "3a" and "3b" but table[2].
std::string nameValue(int place) { return std::to_string(place) + 'a'; }
std::string pointsValue(int place) { return std::to_string(place) + 'b'; }

std::int32_t toInteger(std::string_view text) {
  if (auto value = parsePoints(text)) return *value;
  throw ScoreError('\'' + sys::cp1250::toUtf8(text) + "' is not a valid integer value");
}

// Runs one registry operation, turning the registry's errors into the
// store's, with the same text.
template <class Fn>
auto guarded(sys::Registry& registry, Fn&& fn) {
  // Only RegistryError is translated; a ScoreError thrown inside fn, such as the one from
  // toInteger, passes through with its own text.
  try {
    return registry.update(std::forward<Fn>(fn));
  } catch (const sys::RegistryError& e) {
    throw ScoreError(e.what());
  }
}

sys::RegistryKey openOrCreate(sys::RegistryHive& hive, std::string_view keyPath) {
  auto key = hive.openKey(keyPath, true);
  // Never write the table anywhere else instead.
  if (!key) throw ScoreError("Failed to create key '" + sys::cp1250::toUtf8(keyPath) + '\'');
  return *key;
}

void writeTable(sys::RegistryKey& key, const ScoreTable& table) {
  for (int place = 1; place <= 6; ++place) {
    key.writeString(nameValue(place), table[place - 1].name);
    key.writeString(pointsValue(place), table[place - 1].points);
  }
}

void writeDefaults(sys::RegistryHive& hive, std::string_view keyPath) {
  ScoreTable table;
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = {"Anonim", std::string(kDefaultPoints[i])};
  auto key = openOrCreate(hive, keyPath);
  writeTable(key, table);
}

}  // namespace

// Digits are gathered without the sign, which is applied last. The limit in the loop is therefore
// one above the largest positive value: "-2147483648" passes it and is accepted, while
// "2147483648" passes it too but fails the final check.
std::optional<std::int32_t> parsePoints(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches a lone "+" or "-" as well as empty text.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit stops a long text early, before the 64-bit value can overflow.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

ScoreStore::ScoreStore() : registry_(sys::Hive::CurrentUser) {}

// The test and the three tables share one update, so a second copy of the game cannot slip in
// between them. Writing the first level key also creates kScoresKey above it.
bool ScoreStore::CreateDefaultTablesIfMissing() {
  return guarded(registry_, [](sys::RegistryHive& hive) {
    if (hive.keyExists(kScoresKey)) return true;
    for (std::string_view keyPath : kLevelKeys) writeDefaults(hive, keyPath);
    return false;
  });
}

void ScoreStore::WriteDefaultScores(std::string_view keyPath) {
  guarded(registry_, [&](sys::RegistryHive& hive) { writeDefaults(hive, keyPath); });
}

void ScoreStore::InsertScore(std::string_view keyPath, std::string_view name,
                             std::string_view pointsText) {
  guarded(registry_, [&](sys::RegistryHive& hive) {
    auto key = openOrCreate(hive, keyPath);

    // Place 6's name is never needed: it survives only when nothing is written.
    ScoreTable old;
    // Reading the names here makes one with the wrong data type stop the insertion before anything
    // is written.
    for (int place = 1; place <= 5; ++place) old[place - 1].name = key.readString(nameValue(place));
    for (int place = 1; place <= 6; ++place)
      old[place - 1].points = key.readString(pointsValue(place));

    std::array<std::int32_t, 6> points{};
    // A missing points value reads as empty text, which is no integer, so an incomplete table
    // throws here too.
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = toInteger(old[i].points);
    const std::int32_t value = toInteger(pointsText);

    // The first place with no fewer points above it and no more from it down.
    int place = 0;
    // With stored points 6, 5, 4, 3, 2, 1 and a new 4, places 1 and 2 fail because 4 is below 6
    // and 5, and place 3 fits; the old 4 moves to place 4 and the 1 drops out. A new 0 fits
    // nowhere, and place stays 0.
    for (int k = 1; k <= 6 && place == 0; ++k) {
      bool fits = true;
      for (int j = 1; j <= 6; ++j)
        fits = fits && (j < k ? value <= points[j - 1] : value >= points[j - 1]);
      if (fits) place = k;
    }
    if (place == 0) return;

    // Entries that stay or move down are copied exactly as stored (a name
    // with characters CP1250 has not keeps them); only the new entry is text
    // of the game's.
    std::array<std::optional<sys::RegFile::Data>, 5> names, texts;
    // Everything that may move is read before the first write, since the loop below runs downwards
    // through the table and overwrites place 4 before place 5 needs its old content.
    for (int p = 1; p <= 5; ++p) {
      names[p - 1] = key.readData(nameValue(p));
      texts[p - 1] = key.readData(pointsValue(p));
    }
    auto copy = [&](const std::string& value, const std::optional<sys::RegFile::Data>& stored) {
      if (stored)
        key.writeData(value, *stored);
      else
        key.writeString(value, "");  // a missing value reads, and so moves, as empty text
    };
    for (int j = 1; j <= 6; ++j) {
      if (j == place) {
        key.writeString(nameValue(j), name);
        key.writeString(pointsValue(j), pointsText);
      } else {
        // With place 3, place 2 is rewritten from 2, place 4 takes 3 and place 6 takes 5. The
        // source is never 6, so five stored entries are enough.
        const int from = j < place ? j : j - 1;
        copy(nameValue(j), names[from - 1]);
        copy(pointsValue(j), texts[from - 1]);
      }
    }
  });
}

ScoreTable ScoreStore::ReadTable(std::string_view keyPath) {
  ScoreTable table;
  ReadTableInto(keyPath, table);
  return table;
}

void ScoreStore::ReadTableInto(std::string_view keyPath, ScoreTable& table) {
  guarded(registry_, [&](sys::RegistryHive& hive) {
    // Opened without creating, so displaying a table that does not exist leaves the registry
    // unchanged.
    auto key = hive.openKey(keyPath, false);
    for (int place = 1; place <= 6; ++place) {
      table[place - 1].name = key ? key->readString(nameValue(place)) : std::string();
      table[place - 1].points = key ? key->readString(pointsValue(place)) : std::string();
    }
  });
}

}  // namespace scores
