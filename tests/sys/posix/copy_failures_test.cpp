// Copies as Linux disks and permissions make them fail: a full disk (a file
// size limit stands in for it), permissions, and a link at the target.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "platform/sys/atomic_file.h"
#include "platform/sys/files.h"
#include "sys/file_size_limit.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;
using Tree = std::map<std::string, std::string>;

namespace {

class Copies : public testing::Test {
 protected:
  TempFolder tmp;
  sys::Folder dir{tmp.path()};
};

// A disk that fills up in the middle of a copy: the target stays as it was,
// or absent, never half-written, and the reason is told.
TEST_F(Copies, CopyThatCannotBeWrittenWholeLeavesNoPartOfIt) {
  tmp.touch("duzy.bin", std::string(256 * 1024, 'x'));
  tmp.touch("stary.bin", "stary");
  sys::CopyFailure failure;
  {
    const testing_sys::FileSizeLimit full(64 * 1024);
    EXPECT_FALSE(dir.copyFile("duzy.bin", "kopia.bin"));
    EXPECT_FALSE(dir.copyFile("duzy.bin", "stary.bin"));
    EXPECT_FALSE(sys::copyFileAtomically(tmp.path() / "duzy.bin", tmp.path() / "nowy.bin", &failure));
  }
  EXPECT_EQ(failure.error, EFBIG);
  EXPECT_FALSE(failure.atSource);
  std::vector<std::string> names;
  for (const auto& [name, content] : tmp.snapshot()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"duzy.bin", "stary.bin"}));
  EXPECT_EQ(tmp.snapshot().at("stary.bin"), "stary");
}

TEST_F(Copies, CopyTakesTheSourcesPermissionsAndReplacesALinkNotItsTarget) {
  tmp.touch("program", "#!");
  tmp.touch("inny.txt", "cudzy");
  fs::permissions(tmp.path() / "program", fs::perms::owner_all | fs::perms::group_read);
  fs::create_symlink(tmp.path() / "inny.txt", tmp.path() / "link");
  ASSERT_TRUE(sys::copyFileAtomically(tmp.path() / "program", tmp.path() / "link"));
  EXPECT_FALSE(fs::is_symlink(tmp.path() / "link"));
  EXPECT_EQ(fs::status(tmp.path() / "link").permissions(), fs::perms::owner_all | fs::perms::group_read);
  EXPECT_EQ(tmp.snapshot(), (Tree{{"inny.txt", "cudzy"}, {"link", "#!"}, {"program", "#!"}}));
  sys::CopyFailure failure;
  EXPECT_FALSE(sys::copyFileAtomically(tmp.path() / "brak", tmp.path() / "x", &failure));
  EXPECT_EQ(failure.error, ENOENT);
  EXPECT_TRUE(failure.atSource);
}

}  // namespace
