/*
 * Runs one worker task over the list while take() serves the owner's thread. Both sides record
 * paths in a set of claims under a mutex; finished pictures cross over only inside posted
 * closures, so the map of arrivals needs no lock. A claim is never given back.
 */
#include "platform/gfx/picture_prefetch.h"

#include <optional>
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
  arrivedPictures_.clear();
}

bool PicturePrefetch::claim(const std::filesystem::path& file) {
  const std::lock_guard lock(claimsMutex_);
  return claimed_.insert(file).second;
}

void PicturePrefetch::decodeFromTheEnd(const std::vector<std::filesystem::path>& files) {
  for (auto it = files.rbegin(); it != files.rend() && !worker_.stopping(); ++it) {
    // A path listed twice is decoded once, and one that take() claimed first is left to it.
    if (!claim(*it)) continue;
    std::optional<Bitmap> decoded;
    try {
      decoded = loadPicture(*it, it->string());
    } catch (...) {
      // The caller decodes it again, for an error in its own words.
      continue;
    }
    // The witness is asked before `stopped_`, because reading a member needs the object to still
    // exist when the closure runs.
    post_([this, alive = lifetime_.witness(), file = *it, picture = std::move(*decoded)]() mutable {
      if (!alive.alive() || stopped_) return;
      arrivedPictures_.insert_or_assign(file, std::move(picture));
      ++arrived_;
    });
  }
}

Bitmap PicturePrefetch::take(const std::filesystem::path& file, const std::string& nameForMessages) {
  if (auto it = arrivedPictures_.find(file); it != arrivedPictures_.end()) {
    Bitmap picture = std::move(it->second);
    arrivedPictures_.erase(it);
    return picture;
  }
  // Not arrived: decoded here at once. If the worker has it in hand, its copy is let go.
  claim(file);
  return loadPicture(file, nameForMessages);
}

}  // namespace gfx
