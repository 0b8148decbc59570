// The worker's one shape of background work: a job on the worker, then its
// completion on the owner's thread, only while the owner lives.
#include "platform/sys/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "sys/posted_tasks.h"

namespace {

TEST(Worker, HandsTheJobsResultToTheCompletionOnTheOwnersThread) {
  testing_sys::PostedTasks owner;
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
      owner.poster(), lifetime.witness(),
      [&](int result) {
        got = result;
        doneThread = std::this_thread::get_id();
      });
  ASSERT_TRUE(owner.runUntil([&] { return got.has_value(); }));
  EXPECT_EQ(got, 42);
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_EQ(doneThread, std::this_thread::get_id());
}

TEST(Worker, RunsNoCompletionOnceItsOwnerHasGone) {
  testing_sys::PostedTasks owner;
  std::atomic<bool> posted = false;
  const sys::Post post = [&, inner = owner.poster()](std::function<void()> f) {
    inner(std::move(f));
    posted = true;
  };
  sys::Worker worker;
  bool doneRan = false;
  auto lifetime = std::make_unique<sys::Lifetime>();
  worker.submit([] { return std::make_shared<int>(7); }, post, lifetime->witness(),
                [&](std::shared_ptr<int>) { doneRan = true; });
  while (!posted) std::this_thread::yield();  // the job is done, its completion on its way
  lifetime.reset();                           // the owner goes meanwhile
  EXPECT_EQ(owner.run(), 1);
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
