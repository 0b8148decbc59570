#pragma once
// The last video a player read, kept while its file on disk is unchanged: a
// video started over and over (the game's intro is, while it loads) is read
// and its sound decoded once.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/media/video_track.h"

namespace media {

class LastVideo {
 public:
  // The track of `file`, read now unless it is the one kept. Throws DeviceError.
  std::shared_ptr<const VideoTrack> read(const std::filesystem::path& file);
  // Lets the memory go when the player moves on to other files.
  void forget() { track_.reset(); }

 private:
  std::filesystem::path file_;
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type written_;
  std::shared_ptr<const VideoTrack> track_;
};

}  // namespace media
