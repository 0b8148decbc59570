#pragma once
// One opened file of a Player, of the kind its extension asks for: wave audio,
// the MIDI sequencer or a video.
#include <cstdint>
#include <optional>

namespace media {

using Millis = std::int64_t;

class VideoSink;
struct DisplayRect;

class Device {
 public:
  virtual ~Device() = default;
  // Starts, or resumes after stop(), from the current position and returns at
  // once; playing on is the mixer's business. Throws DeviceError.
  virtual void play() = 0;
  // Halts and keeps the position.
  virtual void stop() = 0;
  // Halts and goes back to the start.
  virtual void rewind() = 0;
  virtual Millis length() const = 0;
  // Equal to length() once the end has been reached.
  virtual Millis position() const = 0;
  // Starts sound that play() left waiting for the sound device, if the device
  // is there now. The player calls it whenever it is asked its position, as
  // the game polls that; it never throws.
  virtual void settle() {}

  // Video only: shows the picture due at the current position on `sink`,
  // scaled to `rect`, unless it is already shown there; returns the time until
  // the next picture is due, or nothing while stopped or after the last one.
  virtual std::optional<Millis> present(VideoSink& /*sink*/, const DisplayRect& /*rect*/) {
    return std::nullopt;
  }
};

}  // namespace media
