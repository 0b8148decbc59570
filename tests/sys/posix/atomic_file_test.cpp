// The atomic save on Linux when its last step fails: nothing is left behind.
#include "platform/sys/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "sys/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(AtomicSave, AFailedRenameLeavesNoTemporaryFileAndSaysWhy) {
  testing_sys::TempFolder tmp;
  // A folder with something in it where the file should go: written in full,
  // the temporary file cannot take its name.
  const fs::path target = tmp.path() / "Config.cfg";
  fs::create_directory(target);
  std::ofstream(target / "inside") << "x";
  int error = 0;
  EXPECT_FALSE(sys::replaceFileAtomically(target, "1\r\n0\r\n", &error));
  EXPECT_NE(error, 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(tmp.path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Config.cfg"}) << "the temporary file is removed";
  EXPECT_TRUE(fs::exists(target / "inside"));
}

}  // namespace
