#pragma once
// One opened file of a Player, of the kind its extension asks for: wave audio
// or the MIDI sequencer now, video later as one more kind.
#include <cstdint>

namespace media {

using Millis = std::int64_t;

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
};

}  // namespace media
