// The prefetch seen from the file system: each picture is opened once,
// whichever side decodes it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

#include "platform/gfx/picture.h"
#include "platform/gfx/picture_prefetch.h"
#include "sys/posted_tasks.h"
#include "sys/temp_folder.h"

namespace {

// Counts the opens of one file.
class Opens {
 public:
  explicit Opens(const std::filesystem::path& file) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, file.c_str(), IN_OPEN);
  }
  ~Opens() { ::close(fd_); }
  // Reads what has come; with `wait`, waits (a minute at most) for one more.
  int count(bool wait = false) {
    if (wait) {
      pollfd p{fd_, POLLIN, 0};
      ::poll(&p, 1, 60'000);
    }
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        if (e->mask & IN_OPEN) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    return count_;
  }

 private:
  int fd_;
  int count_ = 0;
};

// Asked for while the worker decodes it (a large picture, taken as soon as
// the worker opens it): the worker's copy is waited for, not made again.
TEST(PicturePrefetch, APictureTheWorkerHasInHandIsWaitedForNotDecodedAgain) {
  testing_sys::TempFolder tmp;
  const auto file = tmp.path() / "duzy.bmp";
  const gfx::Bitmap picture(4000, 3000, gfx::Color(0x336699));
  gfx::saveBmp(picture, file);
  Opens opens(file);
  testing_sys::PostedTasks loop;
  gfx::PicturePrefetch prefetch(loop.poster());
  prefetch.start({file});
  ASSERT_EQ(opens.count(true), 1) << "the worker opens the picture";
  EXPECT_EQ(*prefetch.take(file, "duzy.bmp").pixels, picture);
  EXPECT_EQ(opens.count(), 1) << "nobody opened it a second time";
}

}  // namespace
