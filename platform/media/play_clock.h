#pragma once
// How far playback has got, by the wall clock: the mixer does not report a
// sound's or a MIDI's progress, so the position is the time played since the
// start, counted across stops and resumes. Times come from the caller.
#include "platform/media/device.h"

namespace media {

class PlayClock {
 public:
  bool running() const { return running_; }
  Millis elapsed(Millis now) const { return running_ ? base_ + (now - startedAt_) : base_; }

  void start(Millis now) {
    startedAt_ = now;
    running_ = true;
  }
  // Stops with the position frozen at `at` (the caller caps it at the length).
  void freeze(Millis at) {
    base_ = at;
    running_ = false;
  }

 private:
  Millis base_ = 0;
  Millis startedAt_ = 0;
  bool running_ = false;
};

}  // namespace media
