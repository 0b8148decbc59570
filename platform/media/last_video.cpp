#include "platform/media/last_video.h"

#include <system_error>

#include "platform/media/video_codec.h"

namespace media {

std::shared_ptr<const VideoTrack> LastVideo::read(const std::filesystem::path& file) {
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  const auto written = std::filesystem::last_write_time(file, timeError);
  const bool known = !sizeError && !timeError;
  if (track_ && known && file == file_ && size == size_ && written == written_) return track_;
  track_.reset();
  auto track = videoCodec().read(file);
  if (known) {
    file_ = file, size_ = size, written_ = written;
    track_ = track;
  }
  return track;
}

}  // namespace media
