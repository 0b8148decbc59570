// The worker's one shape of background work: a job on the worker, then its
// completion on the owner's thread, only while the owner lives.
#include "platform/sys/worker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// The owner's thread as a queue of posted functions, run by the test itself.
class PostedQueue {
 public:
  sys::Post post() {
    return [this](std::function<void()> f) {
      {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(f));
      }
      arrived_.notify_all();
    };
  }
  // Waits until a function has been posted.
  void waitForPost() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !queue_.empty(); });
  }
  // Waits for one posted function and runs it here.
  void runOne() {
    std::function<void()> f;
    {
      std::unique_lock lock(mutex_);
      arrived_.wait(lock, [this] { return !queue_.empty(); });
      f = std::move(queue_.front());
      queue_.pop_front();
    }
    f();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> queue_;
};

TEST(Worker, HandsTheJobsResultToTheCompletionOnTheOwnersThread) {
  PostedQueue owner;
  sys::Lifetime lifetime;
  sys::Worker worker;
  std::thread::id jobThread;
  std::optional<int> got;
  std::thread::id doneThread;
  worker.submit(
      [&] {
        jobThread = std::this_thread::get_id();
        return 42;
      },
      owner.post(), lifetime.witness(),
      [&](int result) {
        got = result;
        doneThread = std::this_thread::get_id();
      });
  owner.runOne();
  EXPECT_EQ(got, 42);
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_EQ(doneThread, std::this_thread::get_id());
}

TEST(Worker, RunsNoCompletionOnceItsOwnerHasGone) {
  PostedQueue owner;
  sys::Worker worker;
  bool doneRan = false;
  auto lifetime = std::make_unique<sys::Lifetime>();
  worker.submit([] { return std::make_shared<int>(7); }, owner.post(), lifetime->witness(),
                [&](std::shared_ptr<int>) { doneRan = true; });
  owner.waitForPost();  // the job is done, its completion on its way
  lifetime.reset();     // the owner goes meanwhile
  owner.runOne();
  EXPECT_FALSE(doneRan);
}

TEST(Worker, StopDropsTheJobsNotBegunAndFinishesTheOneUnderWay) {
  sys::Worker worker;
  std::mutex m;
  std::condition_variable cv;
  bool started = false, release = false, finished = false, secondRan = false;
  worker.submit([&] {
    std::unique_lock lock(m);
    started = true;
    cv.notify_all();
    cv.wait(lock, [&] { return release; });
    finished = true;
  });
  worker.submit([&] { secondRan = true; });
  {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return started; });
  }
  std::thread stopper([&] { worker.stop(); });
  // stop() has begun once the worker says so; then the first job may end.
  while (!worker.stopping()) std::this_thread::yield();
  {
    const std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  stopper.join();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(secondRan);
  worker.submit([&] { secondRan = true; });  // stopped: dropped
  EXPECT_FALSE(secondRan);
}

}  // namespace
