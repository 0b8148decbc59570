#pragma once
// The videos a player reads: the last one is kept while its file on disk is
// unchanged, so a video started over and over (the game's intro is, while it
// loads) has its headers and sound read once.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/media/video_track.h"

namespace media {

class LastVideo {
 public:
  // `file` read now, or the one kept. Throws DeviceError as VideoTrack::read does.
  std::shared_ptr<const VideoTrack> read(const std::filesystem::path& file);
  // Lets the memory go when the player moves on to other files.
  void forget() { kept_ = {}; }

 private:
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type written_;
  std::shared_ptr<const VideoTrack> kept_;
};

}  // namespace media
