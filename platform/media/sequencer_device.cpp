#include "platform/media/sequencer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/media/device_error.h"
#include "platform/media/midi_length.h"

namespace media {

void SequencerDevice::FreeMusic::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SequencerDevice::SequencerDevice(AudioDevice& audio, const std::filesystem::path& file)
    : lease_(audio.acquireMusic()) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in) throw DeviceError("the file cannot be read");
  try {
    length_ = midiLength(bytes);
  } catch (const MidiFormatError& e) {
    throw DeviceError(std::string("not a valid MIDI file: ") + e.what());
  }
  music_.reset(Mix_LoadMUS(file.c_str()));
  if (!music_) throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
}

void SequencerDevice::play() {
  const Millis now = SDL_GetTicks64();
  if (clock_.running()) return;
  if (paused_) {
    Mix_ResumeMusic();
  } else if (Mix_PlayMusic(music_.get(), 0) != 0) {
    throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
  }
  paused_ = false;
  clock_.start(now);
}

void SequencerDevice::stop() {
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
  Mix_HaltMusic();
  paused_ = false;
  clock_.freeze(0);
}

Millis SequencerDevice::position() const {
  if (!clock_.running()) return clock_.elapsed(0);
  if (!Mix_PlayingMusic()) return length_;
  return std::min<Millis>(clock_.elapsed(SDL_GetTicks64()), length_);
}

}  // namespace media
