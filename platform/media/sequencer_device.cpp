// A MIDI track's rules of play, stop and position, the same on every
// platform; the platform's player (MusicTrack) sounds it.
#include "platform/media/sequencer_device.h"

#include <algorithm>

#include "platform/media/device_error.h"
#include "platform/media/midi_length.h"
#include "platform/media/music_track.h"
#include "platform/media/ticks.h"

namespace media {

SequencerDevice::SequencerDevice(AudioDevice& audio, const std::filesystem::path& file)
    : audio_(&audio), file_(file), lease_(audio.acquireMusic()), length_(midiFileLength(file)) {}

SequencerDevice::~SequencerDevice() = default;

void SequencerDevice::play() {
  if (clock_.running() || waiting_) return;
  if (!paused_ && !audio_->readyForMusic()) {
    waiting_ = true;
    return;
  }
  start();
}

void SequencerDevice::start() {
  waiting_ = false;
  if (!music_ && !silent_) {
    music_ = MusicTrack::load(file_);
    if (!music_) {
      // No MIDI output at all: the track keeps its time in silence, and the
      // run's first sound without an output says why.
      silent_ = true;
      if (audio_->tellSilence()) throw DeviceError("no MIDI device can be opened, the music plays in silence");
    }
  }
  if (music_ && paused_)
    music_->resume();
  else if (music_)
    music_->playFromStart();
  paused_ = false;
  clock_.start(ticks());
}

void SequencerDevice::settle() {
  if (!waiting_) return;
  try {
    if (!audio_->readyForMusic()) return;
    start();
  } catch (const DeviceError&) {
    waiting_ = false;
    // Nobody is there to hear why: the track counts as played through, so the
    // music's rules go on as after any track, and a new play reports it.
    clock_.freeze(length_);
  }
}

void SequencerDevice::stop() {
  waiting_ = false;
  if (!clock_.running()) return;
  const Millis at = position();
  // A track that has not finished is paused, so play carries on from there.
  if (music_ && music_->playing()) {
    music_->pause();
    paused_ = true;
  }
  clock_.freeze(at);
}

void SequencerDevice::rewind() {
  waiting_ = false;
  if (music_ && audio_->musicOpen()) music_->halt();
  paused_ = false;
  clock_.freeze(0);
}

Millis SequencerDevice::position() const {
  if (!clock_.running()) return clock_.elapsed(0);
  // The player has finished the track: it is at its end, whatever the clock says.
  if (!silent_ && (!music_ || !music_->playing())) return length_;
  return std::min<Millis>(clock_.elapsed(ticks()), length_);
}

}  // namespace media
