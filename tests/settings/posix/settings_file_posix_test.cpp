// What only a POSIX file system shows: a disk that fills up (a file size
// limit) and the file's permission bits.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "settings/data_folder.h"

namespace {

using namespace settings_testing;
using settings::Choices;
using settings::SaveResult;
using settings::SaveStatus;

// The file system refuses every byte, as a full disk does: the old file stays whole.
TEST_F(DataFolder, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = "0\r\n1\r\n0\r\n0\r\n1\r\n";
  install(old);
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = saved;
  full.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  const SaveResult result = file.save(Choices{kNoMusic, kOff, 1, false});
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result.status, SaveStatus::WriteFailed);
  EXPECT_EQ(tmp.snapshot(), (std::map<std::string, std::string>{{"Config.cfg", old}}));
  const std::string message = settings::saveMessage(result);
  EXPECT_NE(message.find((tmp.path() / "Config.cfg").string()), std::string::npos) << message;
}

TEST_F(DataFolder, SavingKeepsTheFilesPermissions) {
  install("1\r\n0\r\n0\r\n0\r\n1");
  fs::permissions(tmp.path() / "Config.cfg", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(file.save(Choices{kRandom, kOn, 1, false}).status, SaveStatus::Saved);
  EXPECT_EQ(fs::status(tmp.path() / "Config.cfg").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
