// The launcher in dist/ must start the tool beside it in the game's DATA
// folder, where the configuration it edits lies, from whatever folder the
// dist folder was copied to.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sys/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The keys of the desktop entry's main group, values unescaped as strings
// (\s \n \t \r \\). A launcher refuses a file with any other escape, so such
// a value reads as nothing.
std::map<std::string, std::optional<std::string>> desktopEntry(const fs::path& file) {
  std::ifstream in(file);
  std::map<std::string, std::optional<std::string>> keys;
  std::string line;
  bool inEntry = false;
  while (std::getline(in, line)) {
    if (line.starts_with("[")) {
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    const auto eq = line.find('=');
    if (!inEntry || eq == std::string::npos) continue;
    std::optional<std::string> value{""};
    for (std::size_t i = eq + 1; i < line.size() && value; ++i) {
      if (line[i] != '\\') {
        *value += line[i];
        continue;
      }
      const char next = i + 1 < line.size() ? line[++i] : '\0';
      const std::map<char, char> escapes{{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
      if (const auto e = escapes.find(next); e != escapes.end())
        *value += e->second;
      else
        value.reset();
    }
    keys[line.substr(0, eq)] = value;
  }
  return keys;
}

// The program and arguments an Exec value stands for, as a desktop launcher
// builds them: arguments split at spaces, a double-quoted argument taking \",
// \`, \$ and \\ as those characters, %k the launcher file's location and %%
// a percent sign. Nothing when the value breaks these rules.
std::optional<std::vector<std::string>> execArguments(const std::string& exec, const fs::path& launcher) {
  const std::string reserved = "\"'\\><~|&;$*?#()`";
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string arg;
    if (exec[i] == '"') {
      for (++i; i < exec.size() && exec[i] != '"'; ++i) {
        if (exec[i] == '\\') {
          if (i + 1 >= exec.size() || std::string("\"`$\\").find(exec[i + 1]) == std::string::npos) return std::nullopt;
          ++i;
        } else if (std::string("\"`$").find(exec[i]) != std::string::npos) {
          return std::nullopt;
        }
        arg += exec[i];
      }
      if (i >= exec.size()) return std::nullopt;  // no closing quote
      ++i;
      if (i < exec.size() && exec[i] != ' ') return std::nullopt;
      args.push_back(arg);
      continue;
    }
    for (; i < exec.size() && exec[i] != ' '; ++i) {
      if (reserved.find(exec[i]) != std::string::npos) return std::nullopt;
      arg += exec[i];
    }
    if (arg == "%k")
      arg = launcher.string();
    else if (arg.find('%') != std::string::npos && arg != "%%")
      return std::nullopt;
    else if (arg == "%%")
      arg = "%";
    args.push_back(arg);
  }
  if (args.empty()) return std::nullopt;
  return args;
}

// Starts the arguments and waits for them; the exit status, or -1.
int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(Launcher, IsAnExecutableDesktopEntryForTheTool) {
  const fs::path launcher = fs::path(TRVL_DIST_DIR) / "TrvlSettings.desktop";
  ASSERT_TRUE(fs::is_regular_file(launcher));
  auto entry = desktopEntry(launcher);
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Name"], "Tramvel 2.0 - Settings");
  EXPECT_NE(fs::status(launcher).permissions() & fs::perms::owner_exec, fs::perms::none)
      << "file managers run only launchers marked executable";
}

// A copy of dist/ in a folder whose name needs quoting, with a stand-in for
// the tool that notes where and as what it was started.
TEST(Launcher, StartsTheToolOfTheCopyItLiesInInThatCopysDataFolder) {
  const testing_sys::TempFolder tmp;
  const fs::path copy = tmp.path() / "Moje gry" / "Tramvel 2.0 \"kopia\" $HOME 'ł' 100%";
  fs::create_directories(copy);
  fs::copy(TRVL_DIST_DIR, copy, fs::copy_options::recursive);
  const fs::path launcher = copy / "TrvlSettings.desktop";
  ASSERT_TRUE(fs::is_regular_file(launcher));
  ASSERT_EQ(readAll(launcher).find(fs::path(TRVL_DIST_DIR).parent_path().string()), std::string::npos)
      << "the launcher names the build folder:\n" << readAll(launcher);

  const fs::path record = tmp.path() / "started.txt";
  fs::remove(copy / "TrvlSettings");
  std::ofstream(copy / "TrvlSettings") << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$(pwd -P)\" \"$0\" > \"$TRVL_LAUNCH_RECORD\"\n";
  fs::permissions(copy / "TrvlSettings", fs::perms::owner_all);

  auto entry = desktopEntry(launcher);
  ASSERT_TRUE(entry["Exec"]) << "Exec is no valid string";
  // A working folder must be an absolute path, which no copy can follow.
  EXPECT_FALSE(entry.contains("Path"));
  const auto args = execArguments(*entry["Exec"], launcher);
  ASSERT_TRUE(args) << "Exec breaks the quoting rules: " << *entry["Exec"];

  setenv("TRVL_LAUNCH_RECORD", record.c_str(), 1);
  const int status = run(*args);
  unsetenv("TRVL_LAUNCH_RECORD");
  ASSERT_EQ(status, 0);
  std::ifstream in(record);
  std::string folder, program;
  std::getline(in, folder);
  std::getline(in, program);
  EXPECT_EQ(fs::path(folder), fs::canonical(copy / "DATA"));
  EXPECT_EQ(fs::weakly_canonical(fs::path(folder) / program), fs::canonical(copy / "TrvlSettings"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "Config.cfg"));
}

}  // namespace
