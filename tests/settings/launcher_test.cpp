// The launcher in dist/ must start the built tool in the game's DATA folder,
// where the configuration it edits lies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The keys of the desktop entry's main group, values unescaped as strings.
std::map<std::string, std::string> desktopEntry(const fs::path& file) {
  std::ifstream in(file);
  std::map<std::string, std::string> keys;
  std::string line;
  bool inEntry = false;
  while (std::getline(in, line)) {
    if (line.starts_with("[")) {
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    const auto eq = line.find('=');
    if (!inEntry || eq == std::string::npos) continue;
    std::string value;
    for (std::size_t i = eq + 1; i < line.size(); ++i) value += line[i] == '\\' && i + 1 < line.size() ? line[++i] : line[i];
    keys[line.substr(0, eq)] = value;
  }
  return keys;
}

TEST(Launcher, StartsTheBuiltToolInTheGamesDataFolder) {
  const fs::path dist = TRVL_DIST_DIR;
  const fs::path launcher = dist / "TrvlSettings.desktop";
  ASSERT_TRUE(fs::is_regular_file(launcher));
  auto entry = desktopEntry(launcher);
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Name"], "Tramvel 2.0 - Settings");
  EXPECT_EQ(fs::path(entry["Path"]), dist / "DATA");
  EXPECT_TRUE(fs::is_regular_file(fs::path(entry["Path"]) / "Config.cfg"));
  // One quoted argument: the program itself, nothing passed to it.
  const std::string exec = entry["Exec"];
  ASSERT_GE(exec.size(), 2u);
  EXPECT_EQ(exec.front(), '"');
  EXPECT_EQ(exec.back(), '"');
  EXPECT_EQ(fs::path(exec.substr(1, exec.size() - 2)), dist / "TrvlSettings");
  EXPECT_NE(fs::status(launcher).permissions() & fs::perms::owner_exec, fs::perms::none)
      << "file managers run only launchers marked executable";
}

}  // namespace
