#pragma once
// A disk that fills up, for a test, without a file system of its own: while
// the limit lives, no file this process writes may grow beyond `bytes`. A
// write past it fails (EFBIG) the way a full disk fails a write (ENOSPC);
// the signal the system would send for it is ignored meanwhile.
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace testing_sys {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
      std::signal(SIGXFSZ, handler_);
      throw std::runtime_error("setrlimit failed");
    }
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  void (*handler_)(int) = SIG_DFL;
};

}  // namespace testing_sys
