// The score tables in the registry: the defaults of a first start, where a
// result goes, what stops an insertion before anything is written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "score_store_fixture.h"

namespace {

using namespace scores_testing;

// The answer tells whether the tables were already there: false here, where the call has just
// written them, and true in the later starts below.
TEST_F(ScoreStore, FirstStartCreatesTheThreeDefaultTables) {
  EXPECT_FALSE(store.CreateDefaultTablesIfMissing());
  for (std::string_view level : scores::kLevelKeys)
    EXPECT_EQ(store.ReadTable(level), kDefaults) << level;

}

TEST_F(ScoreStore, ALaterStartWritesNothingEvenWhenTablesWereChanged) {
  store.CreateDefaultTablesIfMissing();
  store.InsertScore(kEasy, "Ala", "9");
  // Taken after the insertion, so the comparison covers Ala's 9 too: a start that wrote the
  // defaults again would put Anonim with 6 back at place 1.
  const std::string before = hiveState();

  EXPECT_TRUE(store.CreateDefaultTablesIfMissing());
  EXPECT_EQ(hiveState(), before);
  EXPECT_EQ(store.ReadTable(kEasy)[0], (ScoreEntry{"Ala", "9"}));
}

TEST_F(ScoreStore, ALaterStartDoesNotRepairAMissingLevel) {
  // Only the parent key is made, with no level under it. That is enough for the store to count the
  // start as a later one, so the missing levels stay missing and read as empty entries.
  reg.update([](sys::RegistryHive& hive) { hive.openKey("Software\\ZEFT", true); });
  const std::string before = hiveState();

  EXPECT_TRUE(store.CreateDefaultTablesIfMissing());
  EXPECT_EQ(hiveState(), before);
  EXPECT_EQ(store.ReadTable(kMedium), ScoreTable{});
}

TEST_F(ScoreStore, InsertionTakesThePlaceItsPointsEarn) {
  struct Case {
    const char* what;
    ScoreTable stored;
    std::string points;
    std::optional<ScoreTable> after;  // nothing: the table is left as it was
  };
  // Equal points with the names A to F show who moved: a new 9 takes place 1, A to E go down one
  // place and F drops out.
  const ScoreTable nines = named({"9", "9", "9", "9", "9", "9"});
  const std::string nowy = "Nowy";
  // In an ordered table the new result lands above the first entry whose points are not greater,
  // compared as numbers: 8 goes below 10 and above 007. In the last case 6 finds no place, because
  // none in 5, 9, 3, 2, 1, 0 has only greater points above it and only equal or smaller ones from
  // it down.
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
    const std::string before = hiveState();

    store.InsertScore(kEasy, nowy, c.points);

    EXPECT_EQ(store.ReadTable(kEasy), c.after.value_or(c.stored)) << c.what;
    EXPECT_EQ(store.ReadTable(kMedium), kDefaults) << c.what;
    if (!c.after) {
      EXPECT_EQ(hiveState(), before) << c.what << ": nothing may be written";
    }
  }
}

TEST_F(ScoreStore, AnyTypedNameIsStoredAsTyped) {
  store.CreateDefaultTablesIfMissing();
  // Quotes, brackets, equals signs, backslashes and the at sign have a meaning in a registry text
  // file, and the last name looks like a whole value line there, so an unescaped name would damage
  // the entries around it.
  const std::string names[] = {"Łucja \"Ł\" [x]=\\"_cp, "ŻÓŁTA GĘŚ ćma źdźbło"_cp, "@",
                               "\"1a\"=\"6\""};
  for (const std::string& name : names) {
    store.InsertScore(kEasy, name, "7");
    EXPECT_EQ(store.ReadTable(kEasy)[0], (ScoreEntry{name, "7"})) << sys::cp1250::toUtf8(name);
  }
  // Each 7 went above the one before, so the four typed names fill places 1 to 4 and the defaults
  // have moved down four: Anonim with 6 is now at place 5.
  EXPECT_EQ(store.ReadTable(kEasy)[4], (ScoreEntry{"Anonim", "6"}));
  EXPECT_EQ(store.ReadTable(kMedium), kDefaults);
}

TEST_F(ScoreStore, PointsThatAreNoIntegerStopTheInsertionBeforeAnyWrite) {
  struct Case {
    std::optional<std::string> stored4b;  // replaces place 4's points
    std::string given;
    std::string message;
  };
  // Blanks around the digits, fractions, a dollar sign and a lone minus are refused, and each
  // limit of the 32-bit range is passed by one. The żółw case gives CP1250 bytes and expects the
  // message in UTF-8.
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
    // Asks whether a text is given, not whether it is empty: the last case stores an empty 4b,
    // while nullopt keeps the default 3.
    if (c.stored4b) stored[3].points = *c.stored4b;
    setTable(kEasy, stored);
    const std::string before = hiveState();

    EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", c.given); }), c.message);
    EXPECT_EQ(hiveState(), before) << c.message;
  }
}

TEST_F(ScoreStore, AMissingValueCountsAsEmptyPoints) {
  setTable(kEasy, named({"6", "5", "4", "3", "2", "1"}));
  reg.update([](sys::RegistryHive& hive) { hive.openKey(kEasy, false)->deleteValue("6b"); });
  const std::string before = hiveState();
  // A 9 already beats the 6 at place 1, yet the deleted points of place 6 stop it: they read as an
  // empty text, and all six are converted before anything is written.
  EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", "9"); }),
            "'' is not a valid integer value");
  EXPECT_EQ(hiveState(), before);
}

TEST_F(ScoreStore, AMissingLevelKeyIsCreatedByInsertionWhichThenFails) {
  reg.update([](sys::RegistryHive& hive) { hive.openKey("Software\\ZEFT", true); });
  // The insertion creates the level's key and only then fails on its empty points, so the key
  // stays behind after the error.
  EXPECT_EQ(errorOf([&] { store.InsertScore(kMedium, "Ala", "9"); }),
            "'' is not a valid integer value");
  EXPECT_TRUE(reg.keyExists(kMedium));
  EXPECT_EQ(store.ReadTable(kMedium), ScoreTable{});

  store.WriteDefaultScores(kMedium);  // what the reset does
  EXPECT_EQ(store.ReadTable(kMedium), kDefaults);
  EXPECT_FALSE(reg.keyExists(kHard));
}

TEST_F(ScoreStore, ValuesOfAnotherTypeAreReportedByName) {
  // One name and one points value: an integer in either stops both the insertion and the reading.
  for (const char* name : {"3a", "4b"}) {
    setTable(kEasy, kDefaults);
    reg.update([&](sys::RegistryHive& hive) { hive.openKey(kEasy, false)->writeInteger(name, 4); });
    const std::string before = hiveState();
    const std::string message = "Invalid data type for '" + std::string(name) + "'";
    EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", "9"); }), message);
    EXPECT_EQ(errorOf([&] { store.ReadTable(kEasy); }), message);
    EXPECT_EQ(hiveState(), before);
  }

  // Place 6's name is never read: a result that takes a place simply replaces it.
  setTable(kEasy, kDefaults);
  reg.update([](sys::RegistryHive& hive) { hive.openKey(kEasy, false)->writeInteger("6a", 0); });
  // The 9 moves Anonim with 2 from place 5 to place 6, where its name replaces the integer in 6a.
  store.InsertScore(kEasy, "Ala", "9");
  EXPECT_EQ(store.ReadTable(kEasy)[5], (ScoreEntry{"Anonim", "2"}));
}

}  // namespace
