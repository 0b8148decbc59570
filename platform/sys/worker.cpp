#include "platform/sys/worker.h"

#include <sys/resource.h>

#include <utility>

namespace sys {
namespace {

// Enough below the user-interface thread and the display server that the
// window's start never waits for the worker.
constexpr int kBackgroundNice = 10;

}  // namespace

Worker::Worker(bool background) : thread_([this, background] { run(background); }) {}

Worker::~Worker() { stop(); }

void Worker::submit(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Worker::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

bool Worker::stopping() const {
  const std::lock_guard lock(mutex_);
  return stopping_;
}

void Worker::run(bool background) {
  // On Linux the nice value is the calling thread's own.
  if (background) setpriority(PRIO_PROCESS, 0, kBackgroundNice);
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace sys
