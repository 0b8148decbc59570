// The user's hive as Linux keeps it, a text file: its exact text, a file
// damaged by hand, a save that cannot be made (no lock, a full disk, a
// folder of another user), and two copies of the game writing at once.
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
#include <string>
#include <vector>

#include "scores/score_store_fixture.h"

namespace {

using namespace scores_testing;

// What a save would change: the file's bytes and its inode (a save renames a new file in).
struct FileState {
  std::string bytes;
  ino_t inode = 0;
  bool operator==(const FileState&) const = default;
};

class ScoreHiveFile : public ScoreStore {
 protected:
  fs::path file() const { return reg.file(); }
  fs::path folder() const { return file().parent_path(); }
  FileState fileState() const {
    std::ifstream in(file(), std::ios::binary);
    struct stat st {};
    stat(file().c_str(), &st);
    return {{std::istreambuf_iterator<char>(in), {}}, st.st_ino};
  }
  void writeFile(std::string_view text) const {
    fs::create_directories(folder());
    std::ofstream(file(), std::ios::binary) << text;
  }
};

// The hive file as the first start writes it: each level's key with its
// twelve values in writing order and nothing else, the levels in order.
TEST_F(ScoreHiveFile, FirstStartWritesTheThreeDefaultTablesInOrder) {
  EXPECT_FALSE(store.CreateDefaultTablesIfMissing());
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

TEST_F(ScoreHiveFile, ARegistryThatCannotBeSavedIsReportedWithItsMessage) {
  store.CreateDefaultTablesIfMissing();
  const FileState before = fileState();
  fs::remove(folder() / "user.reg.lock");
  fs::create_directories(folder() / "user.reg.lock");  // no lock, so no save

  const std::string message = "Failed to set data for '1a'\nPowód: w miejscu pliku jest folder.";
  EXPECT_EQ(errorOf([&] { store.InsertScore(kEasy, "Ala", "9"); }), message);
  EXPECT_EQ(errorOf([&] { store.WriteDefaultScores(kEasy); }), message);
  EXPECT_EQ(store.ReadTable(kEasy), kDefaults);
  EXPECT_EQ(fileState(), before);
}

TEST_F(ScoreHiveFile, ADamagedRegistryIsReportedAndItsScoresKept) {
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
TEST_F(ScoreHiveFile, TwoCopiesInsertingAtOnceLoseNoTableAndNoResult) {
  constexpr int kGames = 30;
  store.CreateDefaultTablesIfMissing();
  auto play = [&](char who, std::string_view ownLevel) {
    const pid_t pid = fork();
    if (pid == 0) {
      int status = 0;
      try {
        scores::ScoreStore mine{sys::Registry(sys::Hive::CurrentUser)};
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

TEST_F(ScoreHiveFile, EntriesThatMoveKeepTheirStoredValueExactly) {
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
TEST_F(ScoreHiveFile, ASaveThatFailsSaysWhyOnASecondLine) {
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
      if (!c.prepare(folder())) ::_exit(3);
      scores::ScoreStore mine{sys::Registry(sys::Hive::CurrentUser)};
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
