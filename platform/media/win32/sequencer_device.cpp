// A MIDI file on the silent Windows device: its length comes from its own
// tempo map, and it "plays" by the clock alone.
#include "platform/media/sequencer_device.h"

#include <algorithm>
#include <string>

#include "platform/media/device_error.h"
#include "platform/media/midi_length.h"
#include "platform/media/ticks.h"

namespace media {

// No synthesizer is ever loaded on this device.
void SequencerDevice::FreeMusic::operator()(_Mix_Music*) const {}

SequencerDevice::SequencerDevice(AudioDevice& audio, const std::filesystem::path& file)
    : audio_(&audio), file_(file), lease_(audio.acquireMusic()), length_(midiFileLength(file)) {}

void SequencerDevice::play() {
  if (clock_.running()) return;
  audio_->ready();  // no device: the first sound asked for says so
  start();
}

void SequencerDevice::start() {
  waiting_ = false;
  paused_ = false;
  clock_.start(ticks());
}

void SequencerDevice::settle() {}

void SequencerDevice::stop() {
  if (!clock_.running()) return;
  clock_.freeze(position());
}

void SequencerDevice::rewind() { clock_.freeze(0); }

Millis SequencerDevice::position() const { return std::min<Millis>(clock_.elapsed(ticks()), length_); }

}  // namespace media
