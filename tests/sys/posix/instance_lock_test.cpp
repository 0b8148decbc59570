// The installation's lock where Linux can put something else in its place: a
// lock that cannot be taken is told apart from one another copy holds, and
// nothing it could lead to is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/sys/instance_lock.h"
#include "platform/sys/readable_file.h"
#include "sys/temp_folder.h"

namespace fs = std::filesystem;
using testing_sys::TempFolder;
using Use = sys::InstanceLock::Use;

namespace {

TEST(InstanceLock, HolderNotesWhatItHoldsTheLockFor) {
  TempFolder tmp;
  const fs::path lockFile = tmp.path() / "Trvl2.lock";
  for (const Use use : {Use::running, Use::removing}) {
    const sys::InstanceLock first(lockFile, use);
    ASSERT_TRUE(first.held());
    const sys::InstanceLock second(lockFile);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.error(), 0);
    EXPECT_EQ(second.useElsewhere(), use);
  }
  EXPECT_FALSE(fs::exists(lockFile));
}

// Anything but a plain file, or no folder for it, and the lock is neither
// held here nor elsewhere: the caller cannot tell whether another copy runs.
TEST(InstanceLock, LockThatCannotBeTakenSaysWhy) {
  const struct {
    const char* name;
    std::function<void(const TempFolder&, const fs::path&)> put;
    int error;
  } cases[] = {
      {"a link to a file", [](const TempFolder& t, const fs::path& f) { fs::create_symlink(t / "keep.txt", f); },
       sys::kNotRegularFile},
      {"a link to nothing", [](const TempFolder& t, const fs::path& f) { fs::create_symlink(t / "new.txt", f); },
       sys::kNotRegularFile},
      {"a folder", [](const TempFolder&, const fs::path& f) { fs::create_directory(f); }, EISDIR},
      {"a FIFO", [](const TempFolder&, const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
       sys::kNotRegularFile},
      {"no DATA folder", [](const TempFolder&, const fs::path& f) { fs::remove_all(f.parent_path()); }, ENOENT},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    tmp.touch("keep.txt", "keep");
    tmp.mkdir("DATA");
    const fs::path lockFile = tmp.path() / "DATA/Trvl2.lock";
    c.put(tmp, lockFile);
    {
      const sys::InstanceLock lock(lockFile);
      EXPECT_FALSE(lock.held()) << c.name;
      EXPECT_FALSE(lock.heldElsewhere()) << c.name;
      EXPECT_EQ(lock.error(), c.error) << c.name;
    }
    EXPECT_FALSE(fs::exists(tmp / "new.txt")) << c.name;
    EXPECT_EQ(fs::file_size(tmp / "keep.txt"), 4u) << c.name;
  }
}

}  // namespace
