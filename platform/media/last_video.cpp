/*
 * Reads a video again unless its path, size and write time all match those of the track kept.
 */
#include "platform/media/last_video.h"

#include <system_error>

namespace media {

std::shared_ptr<const VideoTrack> LastVideo::read(const std::filesystem::path& file) {
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  const auto written = std::filesystem::last_write_time(file, timeError);
  const bool known = !sizeError && !timeError;
  if (kept_ && known && file == kept_->file() && size == size_ && written == written_) return kept_;
  // Dropped before reading, so a read that throws leaves nothing kept.
  kept_ = {};
  auto track = VideoTrack::read(file);
  if (known) {
    size_ = size, written_ = written;
    kept_ = track;
  }
  return track;
}

}  // namespace media
