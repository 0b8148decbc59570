#pragma once
// A video file opened for playing: its layout read from the AVI headers, its
// sound read whole into the mixer's format, and its pictures, read from the
// file and decoded one at a time when each is due (VideoPictures), so only
// the current picture is kept. A track never changes once read, so any number
// of players may share it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/avi_file.h"
#include "platform/media/device.h"
#include "platform/media/msvideo1.h"
#include "platform/media/picture_scaler.h"

namespace media {

class VideoPictures;

class VideoTrack : public std::enable_shared_from_this<VideoTrack> {
 public:
  // Throws DeviceError with the reason when the file is no AVI file, its
  // pictures are not in the codec we decode (16-bit Microsoft Video 1), or
  // its sound is not PCM.
  static std::shared_ptr<const VideoTrack> read(const std::filesystem::path& file);

  const std::filesystem::path& file() const { return file_; }
  const AviFile& layout() const { return layout_; }
  // When the last picture ends, in milliseconds.
  Millis picturesEnd() const { return layout_.pictures.end(); }
  // Null when the file is silent; else its sound at AudioDevice::kFrequency,
  // 16-bit, AudioDevice::kChannels, shared with the players that play it.
  std::shared_ptr<const std::vector<std::uint8_t>> sound() const { return sound_; }
  // A decoder standing before the first picture. Throws DeviceError when the
  // file cannot be opened again.
  std::unique_ptr<VideoPictures> pictures() const;

 private:
  VideoTrack() = default;

  std::filesystem::path file_;
  AviFile layout_;
  std::shared_ptr<const std::vector<std::uint8_t>> sound_;
};

// The pictures of one player: where it stands in the track, and the picture
// there scaled for the display.
class VideoPictures {
 public:
  explicit VideoPictures(std::shared_ptr<const VideoTrack> track);

  // Moves to the picture due at `at` milliseconds; true when that is another
  // picture than before. Throws DeviceError when a picture cannot be read.
  bool seek(Millis at);
  // The current picture, counted from the track's start; -1 before the first.
  std::int64_t index() const { return index_; }
  // When the picture after the current one is due; nothing after the last.
  std::optional<Millis> nextDue() const;
  // The current picture scaled to `width` x `height` opaque pixels 0xFFRRGGBB,
  // rows top first; valid until the next call.
  const std::vector<std::uint32_t>& scaled(int width, int height);

 private:
  void apply(std::int64_t frame);

  std::shared_ptr<const VideoTrack> track_;
  const AviPictures& layout_;
  std::ifstream in_;
  MsVideo1Picture picture_;
  std::int64_t index_ = -1;
  std::vector<std::uint8_t> chunk_;
  PictureScaler scaler_;
};

}  // namespace media
