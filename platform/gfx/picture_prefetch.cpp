/*
 * Three workers walk one shared list and compete for its files under one mutex. Whoever enters a
 * file in claimed_ decodes it, outside the lock; a worker's file then passes through inHand_ to
 * decoded_, where take() or takeIfDone() removes it. done_ wakes callers waiting for a file in
 * hand.
 */
#include "platform/gfx/picture_prefetch.h"

#include <utility>

#include "platform/gfx/picture.h"

namespace gfx {

PicturePrefetch::PicturePrefetch(sys::Post post) : post_(std::move(post)) {
  prepareDecoders();
  for (int i = 0; i < kWorkers; ++i) workers_.push_back(std::make_unique<sys::Worker>());
}

PicturePrefetch::~PicturePrefetch() { stop(); }

void PicturePrefetch::start(std::vector<std::filesystem::path> files) {
  if (started_) return;
  started_ = true;
  auto shared = std::make_shared<const std::vector<std::filesystem::path>>(std::move(files));
  for (auto& worker : workers_)
    worker->submit([this, shared, &w = *worker] { decodeFromTheEnd(*shared, w); });
}

void PicturePrefetch::stop() {
  for (auto& worker : workers_) worker->stop();
  stopped_ = true;
  const std::lock_guard lock(mutex_);
  decoded_.clear();
}

void PicturePrefetch::decodeFromTheEnd(const std::vector<std::filesystem::path>& files, const sys::Worker& worker) {
  for (auto it = files.rbegin(); it != files.rend() && !worker.stopping(); ++it) {
    {
      const std::lock_guard lock(mutex_);
      // Claims are not withdrawn, so a file listed twice is passed over the second time. With a,
      // b, c listed, one worker claims c and the next skips it for b.
      if (!claimed_.insert(*it).second) continue;
      inHand_.insert(*it);
    }
    LoadedPicture picture;
    try {
      picture = loadStoredPicture(*it, it->string());
    } catch (...) {
      // The caller decodes it again, for an error in its own words.
    }
    {
      const std::lock_guard lock(mutex_);
      inHand_.erase(*it);
      // Stored under the same lock that ends inHand_, so a waiter never finds the file in neither
      // place. After a failure the entry has no pixels.
      decoded_.insert_or_assign(*it, std::move(picture));
    }
    done_.notify_all();
    // The loop may run this after the object is gone, so the witness is asked before any member is
    // read.
    post_([this, alive = lifetime_.witness()] {
      if (alive.alive() && !stopped_) ++arrived_;
    });
  }
}

std::optional<LoadedPicture> PicturePrefetch::takeIfDone(const std::filesystem::path& file) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !inHand_.contains(file); });
  auto it = decoded_.find(file);
  if (it == decoded_.end() || !it->second.pixels) return std::nullopt;
  LoadedPicture picture = std::move(it->second);
  decoded_.erase(it);
  return picture;
}

LoadedPicture PicturePrefetch::take(const std::filesystem::path& file, const std::string& nameForMessages) {
  {
    std::unique_lock lock(mutex_);
    // The worker's copy in hand is waited for: decoding it here too would
    // only do the same work twice.
    done_.wait(lock, [&] { return !inHand_.contains(file); });
    if (auto it = decoded_.find(file); it != decoded_.end()) {
      LoadedPicture picture = std::move(it->second);
      decoded_.erase(it);
      if (picture.pixels) return picture;
    } else {
      // Claimed under the same lock as the look-up, so no worker can start the file in between.
      claimed_.insert(file);
    }
  }
  return loadStoredPicture(file, nameForMessages);
}

}  // namespace gfx
