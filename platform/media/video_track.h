#pragma once
// A video file read into memory, as the video decoders give it: its
// compressed pictures, decoded on demand by a PictureDecoder, and its sound
// decoded whole into the mixer's format. A track never changes once read, so
// any number of players may share it.
//
// The decoders live in a module of their own (loaded at run time, see
// video_codec.h): the libraries behind them are large, and a program that
// linked them would load them all before it could open its first window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/device.h"

namespace media {

// The pictures of one player: where it stands in the track, and the picture
// there scaled for the display.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  // Moves to the picture due at `at` milliseconds; true when that is another
  // picture than before. Throws DeviceError when a picture cannot be decoded.
  virtual bool seek(Millis at) = 0;
  // The current picture, counted from the track's start.
  virtual std::int64_t index() const = 0;
  // When the picture after the current one is due; nothing after the last.
  virtual std::optional<Millis> nextDue() = 0;
  // The current picture scaled to `width` x `height` opaque pixels 0xFFRRGGBB,
  // rows top first; valid until the next call.
  virtual const std::vector<std::uint32_t>& scaled(int width, int height) = 0;
};

class VideoTrack {
 public:
  virtual ~VideoTrack() = default;
  // When the last picture ends, in milliseconds.
  virtual Millis picturesEnd() const = 0;
  // Null when the file is silent; else its sound at AudioDevice::kFrequency,
  // 16-bit, AudioDevice::kChannels, shared with the players that play it.
  virtual std::shared_ptr<const std::vector<std::uint8_t>> sound() const = 0;
  // A decoder standing before the first picture.
  virtual std::unique_ptr<PictureDecoder> pictures() const = 0;
};

// What the module offers.
class VideoCodec {
 public:
  virtual ~VideoCodec() = default;
  // Throws DeviceError with the reason when the file has no decodable picture
  // stream or its sound cannot be decoded.
  virtual std::shared_ptr<const VideoTrack> read(const std::filesystem::path& file) const = 0;
};

}  // namespace media

// The one symbol the module exports.
extern "C" const media::VideoCodec* trvl_video_codec();
