#pragma once
// What an application's loop does with the functions a worker posts to it,
// for tests without an application: they queue up, from any thread, and run
// on the test's thread when it says.
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sys/worker.h"

namespace testing_sys {

class PostedTasks {
 public:
  sys::Post poster() {
    return [this](std::function<void()> task) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    };
  }
  // Runs what has been posted so far; how many ran.
  int run() {
    std::vector<std::function<void()>> tasks;
    {
      const std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
    }
    for (auto& t : tasks) t();
    return static_cast<int>(tasks.size());
  }
  // Runs the posted functions as they come until `condition` holds; false if
  // it still does not after a minute (a loaded machine is slow, never that slow).
  bool runUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
      run();
      if (condition()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace testing_sys
