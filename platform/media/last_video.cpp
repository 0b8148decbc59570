#include "platform/media/last_video.h"

#include <exception>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/media/avi_length.h"
#include "platform/media/video_codec.h"

namespace media {
namespace {

std::shared_ptr<const VideoTrack> readTrack(const std::filesystem::path& file) { return videoCodec().read(file); }

std::string headOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(kAviHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

}  // namespace

VideoRead LastVideo::read(const std::filesystem::path& file) {
  std::error_code sizeError, timeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  const auto written = std::filesystem::last_write_time(file, timeError);
  const bool known = !sizeError && !timeError;
  if (kept_.track.valid() && known && file == file_ && size == size_ && written == written_) return kept_;
  kept_ = {};

  VideoRead read;
  if (const auto length = aviLength(headOf(file))) {
    read.expectedLength = *length;
    read.track = readVideoInBackground(file);
  } else {
    // No length to go on meanwhile: read it now, and any failure shows at the open.
    std::promise<std::shared_ptr<const VideoTrack>> now;
    try {
      now.set_value(readTrack(file));
    } catch (...) {
      now.set_exception(std::current_exception());
    }
    read.track = now.get_future().share();
  }
  if (known) {
    file_ = file, size_ = size, written_ = written;
    kept_ = read;
  }
  return read;
}

}  // namespace media
