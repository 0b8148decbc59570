#pragma once
// The videos a player reads: the last one is kept while its file on disk is
// unchanged, so a video started over and over (the game's intro is, while it
// loads) is read and its sound decoded once. An AVI whose headers tell its
// length is read on a worker thread: the player can start at once, its
// pictures and sound following as soon as the file has been read.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>

#include "platform/media/device.h"
#include "platform/media/video_track.h"

namespace media {

// A video being read, or read: its track, or the DeviceError why it cannot be
// read, once the future is ready; until then the length its headers give.
struct VideoRead {
  std::shared_future<std::shared_ptr<const VideoTrack>> track;
  Millis expectedLength = 0;
};

class LastVideo {
 public:
  // `file` read now or on a worker thread, or the one kept.
  VideoRead read(const std::filesystem::path& file);
  // Lets the memory go when the player moves on to other files.
  void forget() { kept_ = {}; }

 private:
  std::filesystem::path file_;
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type written_;
  VideoRead kept_;
};

}  // namespace media
