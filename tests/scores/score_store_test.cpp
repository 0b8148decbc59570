#include "game/scores/score_store.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using scores::ScoreEntry;
using scores::ScoreTable;
using testing_sys::TempFolder;

namespace scores {
void PrintTo(const ScoreEntry& e, std::ostream* os) {
  *os << '{' << sys::cp1250::toUtf8(e.name) << ", " << sys::cp1250::toUtf8(e.points) << '}';
}
}  // namespace scores

namespace {

constexpr std::string_view kEasy = scores::kLevelKeys[0];
constexpr std::string_view kMedium = scores::kLevelKeys[1];
constexpr std::string_view kHard = scores::kLevelKeys[2];

const ScoreTable kDefaults = {{{"Anonim", "6"},
                               {"Anonim", "5"},
                               {"Anonim", "4"},
                               {"Anonim", "3"},
                               {"Anonim", "2"},
                               {"Anonim", "1"}}};

// Names A to F at places 1 to 6 with the given points texts.
ScoreTable named(const std::vector<std::string>& points) {
  ScoreTable t;
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i] = {std::string(1, static_cast<char>('A' + i)), points[i]};
  return t;
}

// What a save would change: the file's bytes and its inode (a save renames a new file in).
struct FileState {
  std::string bytes;
  ino_t inode = 0;
  bool operator==(const FileState&) const = default;
};

class ScoreStore : public testing::Test {
 protected:
  fs::path file() const { return tmp.path() / "user.reg"; }
  FileState fileState() const {
    std::ifstream in(file(), std::ios::binary);
    struct stat st {};
    stat(file().c_str(), &st);
    return {{std::istreambuf_iterator<char>(in), {}}, st.st_ino};
  }
  void writeFile(std::string_view text) const { tmp.touch("user.reg", text); }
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

  TempFolder tmp;
  sys::Registry reg{sys::Hive::CurrentUser, tmp.path()};
  scores::ScoreStore store{sys::Registry(sys::Hive::CurrentUser, tmp.path())};
};

TEST_F(ScoreStore, FirstStartCreatesTheThreeDefaultTablesInOrder) {
  EXPECT_FALSE(store.CreateDefaultTablesIfMissing());
  for (std::string_view level : scores::kLevelKeys)
    EXPECT_EQ(store.ReadTable(level), kDefaults) << level;

  // Each key holds the twelve values in writing order and nothing else.
  const std::string text = fileState().bytes;
  std::string values;
  for (int place = 1; place <= 6; ++place)
    values += "\"" + std::to_string(place) + "a\"=\"Anonim\"\n\"" + std::to_string(place) +
              "b\"=\"" + std::to_string(7 - place) + "\"\n";
  std::size_t previous = 0;
  for (char level : {'1', '2', '3'}) {
    const std::size_t at = text.find(std::string("[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\") +
                                     level + "]\n" + values + "\n");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(at, previous);
    previous = at;
  }
}

TEST_F(ScoreStore, ALaterStartWritesNothingEvenWhenTablesWereChanged) {
  store.CreateDefaultTablesIfMissing();
  store.InsertScore(kEasy, "Ala", "9");
  const FileState before = fileState();

  EXPECT_TRUE(store.CreateDefaultTablesIfMissing());
  EXPECT_EQ(fileState(), before);
  EXPECT_EQ(store.ReadTable(kEasy)[0], (ScoreEntry{"Ala", "9"}));
}

TEST_F(ScoreStore, ALaterStartDoesNotRepairAMissingLevel) {
  writeFile("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT]\n\n");
  const FileState before = fileState();

  EXPECT_TRUE(store.CreateDefaultTablesIfMissing());
  EXPECT_EQ(fileState(), before);
  EXPECT_EQ(store.ReadTable(kMedium), ScoreTable{});
}

TEST_F(ScoreStore, InsertionTakesThePlaceItsPointsEarn) {
  struct Case {
    const char* what;
    ScoreTable stored;
    std::string points;
    std::optional<ScoreTable> after;  // nothing: the table is left as it was
  };
  const ScoreTable nines = named({"9", "9", "9", "9", "9", "9"});
  const std::string nowy = "Nowy";
  const Case cases[] = {
      {"equal to the best goes above it", kDefaults, "6",
       ScoreTable{{{nowy, "6"},
                   {"Anonim", "6"},
                   {"Anonim", "5"},
                   {"Anonim", "4"},
                   {"Anonim", "3"},
                   {"Anonim", "2"}}}},
      {"equal to the last replaces it", kDefaults, "1",
       ScoreTable{{{"Anonim", "6"},
                   {"Anonim", "5"},
                   {"Anonim", "4"},
                   {"Anonim", "3"},
                   {"Anonim", "2"},
                   {nowy, "1"}}}},
      {"below the last", kDefaults, "0", std::nullopt},
      {"below a full table of equals", nines, "7", std::nullopt},
      {"equal to a full table of equals", nines, "9",
       ScoreTable{{{nowy, "9"}, {"A", "9"}, {"B", "9"}, {"C", "9"}, {"D", "9"}, {"E", "9"}}}},
      {"a tie in the middle goes above the tied", named({"10", "8", "8", "5", "3", "1"}), "8",
       ScoreTable{{{"A", "10"}, {nowy, "8"}, {"B", "8"}, {"C", "8"}, {"D", "5"}, {"E", "3"}}}},
      {"the shown text is stored as it is", kDefaults, "15",
       ScoreTable{{{nowy, "15"},
                   {"Anonim", "6"},
                   {"Anonim", "5"},
                   {"Anonim", "4"},
                   {"Anonim", "3"},
                   {"Anonim", "2"}}}},
      {"moved texts are not reformatted", named({"+20", "020", "10", "007", "5", "-3"}), "8",
       ScoreTable{
           {{"A", "+20"}, {"B", "020"}, {"C", "10"}, {nowy, "8"}, {"D", "007"}, {"E", "5"}}}},
      {"the whole 32-bit range", named({"2147483647", "100", "0", "-1", "-100", "-2147483648"}),
       "-2147483648",
       ScoreTable{{{"A", "2147483647"},
                   {"B", "100"},
                   {"C", "0"},
                   {"D", "-1"},
                   {"E", "-100"},
                   {nowy, "-2147483648"}}}},
      {"a table out of order is not repaired", named({"5", "9", "3", "2", "1", "0"}), "6",
       std::nullopt},
  };
  for (const Case& c : cases) {
    setTable(kEasy, c.stored);
    setTable(kMedium, kDefaults);
    const FileState before = fileState();

    store.InsertScore(kEasy, nowy, c.points);

    EXPECT_EQ(store.ReadTable(kEasy), c.after.value_or(c.stored)) << c.what;
    EXPECT_EQ(store.ReadTable(kMedium), kDefaults) << c.what;
    if (!c.after) {
      EXPECT_EQ(fileState(), before) << c.what << ": nothing may be written";
    }
  }
}

TEST_F(ScoreStore, AnyTypedNameIsStoredAsTyped) {
  store.CreateDefaultTablesIfMissing();
  const std::string names[] = {"Łucja \"Ł\" [x]=\\"_cp, "ŻÓŁTA GĘŚ ćma źdźbło"_cp, "@",
                               "\"1a\"=\"6\""};
  for (const std::string& name : names) {
    store.InsertScore(kEasy, name, "7");
    EXPECT_EQ(store.ReadTable(kEasy)[0], (ScoreEntry{name, "7"})) << sys::cp1250::toUtf8(name);
  }
  EXPECT_EQ(store.ReadTable(kEasy)[4], (ScoreEntry{"Anonim", "6"}));
  EXPECT_EQ(store.ReadTable(kMedium), kDefaults);
}

TEST_F(ScoreStore, PointsThatAreNoIntegerStopTheInsertionBeforeAnyWrite) {
  struct Case {
    std::optional<std::string> stored4b;  // replaces place 4's points
    std::string given;
    std::string message;
  };
  const Case cases[] = {
      {"abc", "5", "'abc' is not a valid integer value"},
      {"abc", "xyz", "'abc' is not a valid integer value"},  // the table is converted first
      {std::nullopt, "", "'' is not a valid integer value"},
      {std::nullopt, " 5", "' 5' is not a valid integer value"},
      {std::nullopt, "5 ", "'5 ' is not a valid integer value"},
      {std::nullopt, "1.5", "'1.5' is not a valid integer value"},
      {std::nullopt, "$10", "'$10' is not a valid integer value"},
      {std::nullopt, "-", "'-' is not a valid integer value"},
      {std::nullopt, "2147483648", "'2147483648' is not a valid integer value"},
      {std::nullopt, "-2147483649", "'-2147483649' is not a valid integer value"},
      {std::nullopt, "żółw"_cp, "'żółw' is not a valid integer value"},
      {"", "5", "'' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    ScoreTable stored = kDefaults;
    if (c.stored4b) stored[3].points = *c.stored4b;
    setTable(kEasy, stored);
    const FileState before = fileState();

    EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", c.given); }), c.message);
    EXPECT_EQ(fileState(), before) << c.message;
  }
}

TEST_F(ScoreStore, AMissingValueCountsAsEmptyPoints) {
  writeFile(
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n"
      "\"1a\"=\"A\"\n\"1b\"=\"6\"\n\"2a\"=\"B\"\n\"2b\"=\"5\"\n\"3a\"=\"C\"\n\"3b\"=\"4\"\n"
      "\"4a\"=\"D\"\n\"4b\"=\"3\"\n\"5a\"=\"E\"\n\"5b\"=\"2\"\n\"6a\"=\"F\"\n");
  const FileState before = fileState();
  EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", "9"); }),
            "'' is not a valid integer value");
  EXPECT_EQ(fileState(), before);
}

TEST_F(ScoreStore, AMissingLevelKeyIsCreatedByInsertionWhichThenFails) {
  writeFile("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT]\n\n");
  EXPECT_EQ(errorOf([&] { store.InsertScore(kMedium, "Ala", "9"); }),
            "'' is not a valid integer value");
  EXPECT_TRUE(reg.keyExists(kMedium));
  EXPECT_EQ(store.ReadTable(kMedium), ScoreTable{});

  store.WriteDefaultScores(kMedium);  // what the reset does
  EXPECT_EQ(store.ReadTable(kMedium), kDefaults);
  EXPECT_FALSE(reg.keyExists(kHard));
}

TEST_F(ScoreStore, ValuesOfAnotherTypeAreReportedByName) {
  const std::string head =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n";
  std::string table;
  for (int place = 1; place <= 6; ++place)
    table += "\"" + std::to_string(place) + "a\"=\"Anonim\"\n\"" + std::to_string(place) +
             "b\"=\"" + std::to_string(7 - place) + "\"\n";

  for (const char* name : {"3a", "4b"}) {
    writeFile(head + table + "\"" + name + "\"=dword:00000004\n");
    const FileState before = fileState();
    const std::string message = "Invalid data type for '" + std::string(name) + "'";
    EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", "9"); }), message);
    EXPECT_EQ(errorOf([&] { store.ReadTable(kEasy); }), message);
    EXPECT_EQ(fileState(), before);
  }

  // Place 6's name is never read: a result that takes a place simply replaces it.
  writeFile(head + table + "\"6a\"=hex:00\n");
  store.InsertScore(kEasy, "Ala", "9");
  EXPECT_EQ(store.ReadTable(kEasy)[5], (ScoreEntry{"Anonim", "2"}));
}

TEST_F(ScoreStore, ARegistryThatCannotBeSavedIsReportedWithItsMessage) {
  store.CreateDefaultTablesIfMissing();
  const FileState before = fileState();
  fs::remove(tmp.path() / "user.reg.lock");
  tmp.mkdir("user.reg.lock");  // no lock, so no save

  const std::string message = "Failed to set data for '1a'\nPowód: w miejscu pliku jest folder.";
  EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", "9"); }), message);
  EXPECT_EQ(errorOf([&] { store.WriteDefaultScores(kEasy); }), message);
  EXPECT_EQ(store.ReadTable(kEasy), kDefaults);
  EXPECT_EQ(fileState(), before);
}

TEST_F(ScoreStore, ADamagedRegistryIsReportedAndItsScoresKept) {
  writeFile(
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n"
      "\"1a\"=\"Ala\"\n\"1b\"=\"9\n");
  EXPECT_TRUE(store.CreateDefaultTablesIfMissing());
  EXPECT_EQ(store.ReadTable(kEasy)[0], (ScoreEntry{"Ala", ""}));
  const auto damage = store.takeRegistryDamage();
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->lines, std::vector<int>{5});
  EXPECT_EQ(store.takeRegistryDamage(), std::nullopt);
}

// Two copies of the game finishing games at the same time.
TEST_F(ScoreStore, TwoCopiesInsertingAtOnceLoseNoTableAndNoResult) {
  constexpr int kGames = 30;
  store.CreateDefaultTablesIfMissing();
  auto play = [&](char who, std::string_view ownLevel) {
    const pid_t pid = fork();
    if (pid == 0) {
      int status = 0;
      try {
        scores::ScoreStore mine{sys::Registry(sys::Hive::CurrentUser, tmp.path())};
        for (int game = 1; game <= kGames; ++game) {
          const std::string name = who + std::to_string(game);
          mine.InsertScore(kEasy, name, std::to_string(100 + game));  // shared with the other copy
          mine.InsertScore(ownLevel, name, std::to_string(100 + game));
        }
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%c: %s\n", who, e.what());
        status = 1;
      }
      _exit(status);
    }
    return pid;
  };
  const pid_t a = play('A', kMedium);
  const pid_t b = play('B', kHard);
  for (pid_t pid : {a, b}) {
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  auto lastSix = [&](char who) {
    ScoreTable t;
    for (int place = 1; place <= 6; ++place)
      t[place - 1] = {who + std::to_string(kGames + 1 - place),
                      std::to_string(100 + kGames + 1 - place)};
    return t;
  };
  EXPECT_EQ(store.ReadTable(kMedium), lastSix('A'));
  EXPECT_EQ(store.ReadTable(kHard), lastSix('B'));

  // The shared table holds both copies' last three, best first; which of two
  // equal results is newer depends on timing.
  const ScoreTable shared = store.ReadTable(kEasy);
  std::vector<std::string> names;
  for (const ScoreEntry& e : shared) {
    EXPECT_EQ(e.points, std::to_string(100 + std::stoi(e.name.substr(1)))) << e.name;
    names.push_back(e.name);
  }
  for (std::size_t i = 0; i < shared.size(); i += 2)
    EXPECT_EQ(shared[i].points, shared[i + 1].points);
  std::sort(names.begin(), names.end());
  const std::string n = std::to_string(kGames);
  const std::string n1 = std::to_string(kGames - 1);
  const std::string n2 = std::to_string(kGames - 2);
  std::vector<std::string> expected = {"A" + n, "A" + n1, "A" + n2, "B" + n, "B" + n1, "B" + n2};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

TEST_F(ScoreStore, EntriesThatMoveKeepTheirStoredValueExactly) {
  // Written by another program: a name CP1250 cannot hold, a name in hex
  // form and points with text around them nobody re-formats.
  const std::string head = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\ZEFT\\2.0\\1]\n";
  writeFile(head +
            "\"1a\"=\"Anonim\"\n\"1b\"=\"60\"\n"
            "\"2a\"=\"Zoë 日本\"\n\"2b\"=\"50\"\n"
            "\"3a\"=hex(1):41,00,6c,00,61,00,00,00\n\"3b\"=\"40\"\n"
            "\"4a\"=\"Ольга\"\n\"4b\"=\"+30\"\n"
            "\"5a\"=\"Ewa\"\n\"5b\"=\"20\"\n"
            "\"6a\"=\"Iza\"\n\"6b\"=\"10\"\n");
  store.InsertScore(kEasy, "Łucja"_cp, "55");
  const std::string text = fileState().bytes;
  EXPECT_NE(text.find("\"1a\"=\"Anonim\"\n\"1b\"=\"60\"\n"
                      "\"2a\"=\"Łucja\"\n\"2b\"=\"55\"\n"
                      "\"3a\"=\"Zoë 日本\"\n\"3b\"=\"50\"\n"
                      "\"4a\"=hex(1):41,00,6c,00,61,00,00,00\n\"4b\"=\"40\"\n"
                      "\"5a\"=\"Ольга\"\n\"5b\"=\"+30\"\n"
                      "\"6a\"=\"Ewa\"\n\"6b\"=\"20\"\n"),
            std::string::npos)
      << text;
}

// Saving where the disk is full or the folder is not ours: the registry's
// words first, the reason on a second line, the old file untouched. Each
// case runs in a child process (its own mount, or a user who is not root).
TEST_F(ScoreStore, ASaveThatFailsSaysWhyOnASecondLine) {
  store.CreateDefaultTablesIfMissing();
  struct Case {
    const char* what;
    const char* reason;
    bool (*prepare)(const fs::path& folder);
  };
  const Case cases[] = {
      {"a full disk", "Powód: brak miejsca na dysku.",
       [](const fs::path& folder) {
         if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
           return false;
         std::ifstream in(folder / "user.reg", std::ios::binary);
         const std::string old{std::istreambuf_iterator<char>(in), {}};
         in.close();
         if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
         std::ofstream(folder / "user.reg", std::ios::binary) << old;
         std::ofstream(folder / "filler", std::ios::binary) << std::string(200000, 'x');
         return true;
       }},
      {"a folder of another user", "Powód: brak uprawnień.",
       [](const fs::path& folder) {
         ::chmod(folder.parent_path().c_str(), 0755);
         ::chmod(folder.c_str(), 0755);
         ::chmod((folder / "user.reg").c_str(), 0644);
         fs::remove(folder / "user.reg.lock");
         return ::geteuid() != 0 || ::setuid(65534) == 0;
       }},
  };
  for (const Case& c : cases) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (!c.prepare(tmp.path())) ::_exit(3);
      scores::ScoreStore mine{sys::Registry(sys::Hive::CurrentUser, tmp.path())};
      const auto error = errorOf([&] { mine.InsertScore(kEasy, "Ala", "9"); });
      const std::string expected = std::string("Failed to set data for '1a'\n") + c.reason;
      if (error != expected) {
        std::fprintf(stderr, "%s: %s\n", c.what, error ? error->c_str() : "no error");
        ::_exit(1);
      }
      ::_exit(mine.ReadTable(kEasy) == kDefaults ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    if (WEXITSTATUS(status) == 3) {
      std::printf("%s: cannot be set up here, skipped\n", c.what);
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.what;
  }
}

}  // namespace
