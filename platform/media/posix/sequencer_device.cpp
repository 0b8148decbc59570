#include "platform/media/sequencer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/media/device_error.h"
#include "platform/media/midi_length.h"

namespace media {

void SequencerDevice::FreeMusic::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SequencerDevice::SequencerDevice(AudioDevice& audio, const std::filesystem::path& file)
    : audio_(&audio), file_(file), lease_(audio.acquireMusic()), length_(midiFileLength(file)) {}

void SequencerDevice::play() {
  if (clock_.running() || waiting_) return;
  if (!paused_ && !audio_->ready()) {
    waiting_ = true;
    return;
  }
  start();
}

void SequencerDevice::start() {
  waiting_ = false;
  if (paused_) {
    Mix_ResumeMusic();
  } else {
    if (!music_) music_.reset(Mix_LoadMUS(file_.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), 0) != 0)
      throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
  }
  paused_ = false;
  clock_.start(SDL_GetTicks64());
}

void SequencerDevice::settle() {
  if (!waiting_) return;
  try {
    if (!audio_->ready()) return;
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
  if (Mix_PlayingMusic()) {
    Mix_PauseMusic();
    paused_ = true;
  }
  clock_.freeze(at);
}

void SequencerDevice::rewind() {
  waiting_ = false;
  if (audio_->musicOpen()) Mix_HaltMusic();
  paused_ = false;
  clock_.freeze(0);
}

Millis SequencerDevice::position() const {
  if (!clock_.running()) return clock_.elapsed(0);
  if (!Mix_PlayingMusic()) return length_;
  return std::min<Millis>(clock_.elapsed(SDL_GetTicks64()), length_);
}

}  // namespace media
