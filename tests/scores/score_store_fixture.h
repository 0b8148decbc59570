#pragma once
// A score store on a private registry, the default tables, and what a save
// would change.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/scores/score_store.h"
#include "platform/sys/cp1250.h"
#include "support/private_registry.h"
#include "sys/temp_folder.h"

namespace scores {
inline void PrintTo(const ScoreEntry& e, std::ostream* os) {
  *os << '{' << sys::cp1250::toUtf8(e.name) << ", " << sys::cp1250::toUtf8(e.points) << '}';
}
}  // namespace scores

namespace scores_testing {

namespace fs = std::filesystem;
using scores::ScoreEntry;
using scores::ScoreTable;

inline constexpr std::string_view kEasy = scores::kLevelKeys[0];
inline constexpr std::string_view kMedium = scores::kLevelKeys[1];
inline constexpr std::string_view kHard = scores::kLevelKeys[2];

inline const ScoreTable kDefaults = {{{"Anonim", "6"},
                                      {"Anonim", "5"},
                                      {"Anonim", "4"},
                                      {"Anonim", "3"},
                                      {"Anonim", "2"},
                                      {"Anonim", "1"}}};

// Names A to F at places 1 to 6 with the given points texts.
inline ScoreTable named(const std::vector<std::string>& points) {
  ScoreTable t;
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i] = {std::string(1, static_cast<char>('A' + i)), points[i]};
  return t;
}

class ScoreStore : public testing::Test {
 protected:
  // Everything a save would change in the user's hive.
  static std::string hiveState() { return testing_registry::hiveState(sys::Hive::CurrentUser); }
  void setTable(std::string_view keyPath, const ScoreTable& table) {
    reg.update([&](sys::RegistryHive& hive) {
      auto key = hive.openKey(keyPath, true);
      for (int place = 1; place <= 6; ++place) {
        key->writeString(std::to_string(place) + 'a', table[place - 1].name);
        key->writeString(std::to_string(place) + 'b', table[place - 1].points);
      }
    });
  }
  // The message of the ScoreError the call throws; nothing when it throws none.
  template <class Fn>
  static std::optional<std::string> errorOf(Fn&& fn) {
    try {
      fn();
    } catch (const scores::ScoreError& e) {
      return e.what();
    }
    return std::nullopt;
  }

  testing_sys::TempFolder tmp;
  testing_registry::PrivateRegistry privateRegistry{tmp.path()};
  sys::Registry reg{sys::Hive::CurrentUser};
  scores::ScoreStore store{sys::Registry(sys::Hive::CurrentUser)};
};

}  // namespace scores_testing
