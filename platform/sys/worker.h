#pragma once
// A worker thread with an owner and an end. The owner (an object of the
// user-interface thread) hands it jobs; what a job has for the owner comes
// back as a completion run on the user-interface thread (sys::Post, the
// application's post) while the owner lives, never touching the owner's
// state from the worker itself. The worker ends with its owner:
// it takes no more work, drops the jobs not begun, finishes the one under way
// and is joined, so nothing runs once the owner is gone.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace sys {

// Runs a function on the thread that owns a worker, at that thread's next
// turn; callable from any thread.
using Post = std::function<void(std::function<void()>)>;

// Tells a posted function whether the object that posted it still lives. The
// object holds a Lifetime; the function captures a Lifetime::Witness and
// checks it on the user-interface thread, where the object also dies.
class Lifetime {
 public:
  class Witness {
   public:
    bool alive() const { return !token_.expired(); }

   private:
    friend class Lifetime;
    explicit Witness(std::weak_ptr<const int> token) : token_(std::move(token)) {}
    std::weak_ptr<const int> token_;
  };
  Witness witness() const { return Witness(token_); }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

class Worker {
 public:
  // `background`: the thread runs below the user-interface thread, whose
  // window must not wait for it.
  explicit Worker(bool background = false);
  // stop().
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Queues a job; once stopping, it is dropped.
  void submit(std::function<void()> job);
  // The one shape of background work: `job` runs here, then `done` runs on
  // the thread `post` serves (the owner's), given what the job returned, and
  // only while `owner` lives; a result whose owner has gone is let go.
  template <class Job, class Done>
  void submit(Job job, Post post, Lifetime::Witness owner, Done done);
  // Takes no more work, drops the jobs not begun, waits for the one under way
  // and joins the thread. Called again, it does nothing.
  void stop();
  // For a long job: true once stop() has been asked, so it can end early.
  bool stopping() const;

 private:
  void run(bool background);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above is ready
};

template <class Job, class Done>
void Worker::submit(Job job, Post post, Lifetime::Witness owner, Done done) {
  submit([job = std::move(job), post = std::move(post), owner, done = std::move(done)]() mutable {
    using Result = std::invoke_result_t<Job&>;
    if constexpr (std::is_void_v<Result>) {
      job();
      post([owner, done] {
        if (owner.alive()) done();
      });
    } else {
      // Shared: a posted function is copied, its result must not be.
      auto result = std::make_shared<Result>(job());
      post([owner, done, result] {
        if (owner.alive()) done(std::move(*result));
      });
    }
  });
}

}  // namespace sys
