#include "platform/gfx/picture_prefetch.h"

#include <utility>

#include "platform/gfx/picture.h"

namespace gfx {

PicturePrefetch::PicturePrefetch() {
  prepareDecoders();
  worker_ = std::thread([this] { run(); });
}

PicturePrefetch::~PicturePrefetch() {
  stop();
  worker_.join();
}

void PicturePrefetch::start(std::vector<std::filesystem::path> files) {
  {
    const std::lock_guard lock(mutex_);
    if (files_) return;
    for (const auto& f : files) entries_.try_emplace(f);
    files_ = std::move(files);
  }
  changed_.notify_all();
}

void PicturePrefetch::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    entries_.clear();
  }
  changed_.notify_all();
}

void PicturePrefetch::run() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || files_; });
  if (stopping_) return;
  // The list never changes once given, so it is read without the lock too.
  const std::vector<std::filesystem::path>& files = *files_;
  for (auto it = files.rbegin(); it != files.rend() && !stopping_; ++it) {
    auto entry = entries_.find(*it);
    if (entry == entries_.end() || entry->second.state != State::Waiting) continue;
    entry->second.state = State::InHand;
    lock.unlock();
    std::optional<Bitmap> decoded;
    try {
      decoded = loadPicture(*it, it->string());
    } catch (...) {
      // The caller decodes it again, for an error in its own words.
    }
    lock.lock();
    // stop() may have let the entries go meanwhile.
    entry = entries_.find(*it);
    if (entry == entries_.end()) continue;
    entry->second.state = decoded ? State::Decoded : State::Failed;
    if (decoded) entry->second.bitmap = std::move(*decoded);
    changed_.notify_all();
  }
}

Bitmap PicturePrefetch::take(const std::filesystem::path& file, const std::string& nameForMessages) {
  {
    std::unique_lock lock(mutex_);
    auto entry = entries_.find(file);
    if (entry != entries_.end()) {
      changed_.wait(lock, [&] {
        entry = entries_.find(file);
        return entry == entries_.end() || entry->second.state != State::InHand;
      });
      if (entry != entries_.end() && entry->second.state == State::Decoded) {
        entry->second.state = State::Taken;
        return std::exchange(entry->second.bitmap, Bitmap());
      }
      // Not come to yet: decoded here, and the worker leaves it.
      if (entry != entries_.end()) entry->second.state = State::Taken;
    }
  }
  return loadPicture(file, nameForMessages);
}

}  // namespace gfx
