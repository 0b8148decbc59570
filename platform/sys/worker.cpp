/*
 * Runs submitted jobs one by one, in order, on its own thread. The mutex guards the queue and the
 * stop flag, and wake_ signals a change in either.
 */
#include "platform/sys/worker.h"

#include <utility>

#include "platform/sys/thread_priority.h"

namespace sys {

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
  // A job must not call stop(): the thread would be joining itself.
  if (thread_.joinable()) thread_.join();
}

bool Worker::stopping() const {
  const std::lock_guard lock(mutex_);
  return stopping_;
}

void Worker::run(bool background) {
  if (background) runThisThreadInTheBackground();
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run without the lock, so the job may call submit() or stopping().
    job();
  }
}

}  // namespace sys
