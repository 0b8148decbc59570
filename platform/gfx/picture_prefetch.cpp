#include "platform/gfx/picture_prefetch.h"

#include <utility>

#include "platform/gfx/picture.h"

namespace gfx {

PicturePrefetch::PicturePrefetch(sys::Post post) : post_(std::move(post)), worker_(true) { prepareDecoders(); }

PicturePrefetch::~PicturePrefetch() { stop(); }

void PicturePrefetch::start(std::vector<std::filesystem::path> files) {
  if (started_) return;
  started_ = true;
  worker_.submit([this, files = std::move(files)] { decodeFromTheEnd(files); });
}

void PicturePrefetch::stop() {
  worker_.stop();
  stopped_ = true;
  const std::lock_guard lock(mutex_);
  decoded_.clear();
}

void PicturePrefetch::decodeFromTheEnd(const std::vector<std::filesystem::path>& files) {
  for (auto it = files.rbegin(); it != files.rend() && !worker_.stopping(); ++it) {
    {
      const std::lock_guard lock(mutex_);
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
      decoded_.insert_or_assign(*it, std::move(picture));
    }
    done_.notify_all();
    post_([this, alive = lifetime_.witness()] {
      if (alive.alive() && !stopped_) ++arrived_;
    });
  }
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
      claimed_.insert(file);
    }
  }
  return loadStoredPicture(file, nameForMessages);
}

}  // namespace gfx
