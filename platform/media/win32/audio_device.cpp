// Windows' sound output: the wave sounds on the effects' output (waveOut),
// the music on MCI's sequencer, which opens a device of its own for each
// track. Nothing here is slow to open, so a background open hands over at
// once. Without a sound output (wave or MIDI) the first sound or track that
// finds out says so (the one message the player sees); from then on they
// play in silence, so the sounds, the music and the intro keep their time.
#include "platform/media/audio_device.h"

#include <utility>

#include "platform/media/device_error.h"

namespace media {

AudioDevice::~AudioDevice() { effects_.close(); }

void AudioDevice::openInBackground(sys::Post post, std::function<void()> opened, std::function<void()> first) {
  if (first) first();
  post([opened = std::move(opened), alive = lifetime_.witness()] {
    if (alive.alive() && opened) opened();
  });
}

bool AudioDevice::ready() {
  open();
  return true;
}

bool AudioDevice::readyForMusic() { return ready(); }

void AudioDevice::backgroundOpenEnded() {}

// The music has nothing to open here: each track opens its own sequencer.
void AudioDevice::open() { open_ = true; }

void AudioDevice::openEffects() {
  if (effects_.isOpen()) return;
  try {
    effects_.open();
  } catch (const DeviceError&) {
    effects_.openSilent();
    if (tellSilence()) throw;
  }
}

bool AudioDevice::closeIfSilent() {
  if (!effects_.anyPlaying()) effects_.close();
  if (open_ && !musicTaken_) open_ = false;
  return !open_ && !effects_.isOpen();
}

AudioDevice::Music::~Music() {
  if (owner_) owner_->musicTaken_ = false;
}

}  // namespace media
