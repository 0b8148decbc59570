// Loading where only Linux can make the trouble: a hive file damaged by hand,
// a folder whose entries not even root may rename, a FIFO in a picture's
// place, a JPEG picture cut short (which only libjpeg's warnings tell).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/loading_fixture.h"

namespace {

using namespace loading_testing;

// A damaged score file is reported inside the first step; while its box is
// up, the loading waits instead of running the later steps (which would put
// the stored names back under the first step's feet).
TEST_F(LoadingTest, ADamagedScoreFileIsReportedOnceAndTheLoadingWaitsForTheAnswer) {
  const fs::path reg = fs::path(std::getenv("XDG_DATA_HOME")) / "tramvel" / "user.reg";
  fs::create_directories(reg.parent_path());
  std::ofstream(reg, std::ios::binary) << std::string("\x00\x01\xff\xfe garbage \x00", 14) << "\n[[[\n";
  const auto before = imageNames();

  const auto boxes = startAnsweringEachBox(h, forms);

  ASSERT_EQ(boxes.size(), 1u) << boxes.back();
  EXPECT_EQ(boxes[0].find("Tych obrazków"), std::string::npos) << boxes[0];
  EXPECT_EQ(loading().LoadStep, 11);
  EXPECT_TRUE(menu().visible());
  EXPECT_TRUE(menu().tlo->hasPicture());
  EXPECT_TRUE(menu().nowa_gra->pressed().hasPicture());
  EXPECT_EQ(::testing::PrintToString(imageNames()), ::testing::PrintToString(before));
}

// Makes a folder one whose entries cannot be renamed, even by root, for as
// long as it lives.
class UnchangeableFolder {
 public:
  explicit UnchangeableFolder(const fs::path& folder) : folder_(folder) {
    if (::geteuid() != 0) {
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
      return;
    }
    setImmutable(true);
  }
  ~UnchangeableFolder() {
    if (::geteuid() == 0) setImmutable(false);
    fs::permissions(folder_, fs::perms::owner_all);
  }
  UnchangeableFolder(const UnchangeableFolder&) = delete;
  UnchangeableFolder& operator=(const UnchangeableFolder&) = delete;

 private:
  void setImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0) << "the file system keeps no immutable flag";
    }
    ::close(fd);
  }
  fs::path folder_;
};

TEST_F(LoadingTest, AFolderWhereNamesCannotBeSwitchedIsReportedByNameAndNothingIsRenamed) {
  const auto before = imageNames();
  {
    UnchangeableFolder locked("DATA/images");
    EXPECT_FALSE(shell::skinNamesSwitchable(h.app));
  }
  ASSERT_EQ(h.backend->messages().size(), 1u);
  EXPECT_NE(h.backend->messages()[0].find(fs::absolute("DATA/images").string()), std::string::npos)
      << h.backend->messages()[0];
  EXPECT_EQ(imageNames(), before);

  h.backend->clearMessages();
  EXPECT_TRUE(shell::skinNamesSwitchable(h.app));
  EXPECT_TRUE(h.backend->messages().empty());
  EXPECT_EQ(imageNames(), before) << "the check leaves nothing behind";
}

TEST_F(LoadingTest, AFifoInAPicturesPlaceIsReportedOnceAndLoadingGoesOnToTheEnd) {
  expectReportedOnceAndLoadingGoesOn(
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "niż plik"});
}

// Without a word it would show three quarters of a picture and grey below.
TEST_F(LoadingTest, AJpegPictureCutShortIsReportedOnceAndLoadingGoesOn) {
  expectReportedOnceAndLoadingGoesOn({"a JPEG picture cut short",
                                      [](const fs::path& p) {
                                        std::ifstream in("DATA/images/Menu.djs", std::ios::binary);
                                        const std::string whole{std::istreambuf_iterator<char>(in), {}};
                                        std::ofstream(p, std::ios::binary) << whole.substr(0, whole.size() * 3 / 4);
                                      },
                                      "uszkodzony (Premature end of JPEG file)"});
}

}  // namespace
