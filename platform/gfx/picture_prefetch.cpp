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
  // From the end of the list: the loading asks from its start, and the two
  // meet in the middle.
  for (auto it = files.rbegin(); it != files.rend(); ++it)
    worker_.submit([this, file = *it] { return decode(file); }, post_, lifetime_.witness(),
                   [this, file = *it](std::optional<Bitmap> picture) {
                     if (!picture || stopped_) return;
                     arrivedPictures_.insert_or_assign(file, std::move(*picture));
                     ++arrived_;
                   });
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

std::optional<Bitmap> PicturePrefetch::decode(const std::filesystem::path& file) {
  if (!claim(file)) return std::nullopt;
  try {
    return loadPicture(file, file.string());
  } catch (...) {
    // The caller decodes it again, for an error in its own words.
    return std::nullopt;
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
