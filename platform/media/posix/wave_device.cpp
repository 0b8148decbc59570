#include "platform/media/wave_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/media/device_error.h"

namespace media {

void WaveDevice::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

WaveDevice::WaveDevice(AudioDevice& audio, const std::filesystem::path& file)
    : channel_(audio.acquireChannel()) {
  // The mixer converts a file to the device's format as it reads it, so the device opens first.
  channel_.wake();
  sound_.reset(Mix_LoadWAV(file.c_str()));
  if (!sound_) throw DeviceError(std::string("the sound cannot be read (") + Mix_GetError() + ")");
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  measure(sound_->alen, frequency, SDL_AUDIO_BITSIZE(format) / 8 * channels);
}

WaveDevice::WaveDevice(AudioDevice& audio, std::shared_ptr<const std::vector<std::uint8_t>> pcm)
    : channel_(audio.acquireChannel()), pcm_(std::move(pcm)) {
  // The mixer wants at least one frame.
  if (pcm_->empty()) pcm_ = std::make_shared<const std::vector<std::uint8_t>>(AudioDevice::kChannels * 2);
  // Already in the mixer's format, which the device is opened with unchanged:
  // nothing here needs the device, which may still be opening.
  measure(pcm_->size(), AudioDevice::kFrequency, AudioDevice::kChannels * 2);
}

void WaveDevice::measure(std::size_t bytes, int frequency, int frameBytes) {
  frequency_ = frequency;
  frameBytes_ = frameBytes;
  const auto frames = static_cast<Millis>(bytes / static_cast<std::size_t>(frameBytes_));
  length_ = (frames * 1000 + frequency / 2) / frequency;
}

void WaveDevice::playFrom(Millis at) {
  tail_.reset();
  clock_.freeze(std::clamp<Millis>(at, 0, length_));
  play();
}

void WaveDevice::play() {
  channel_.wake();
  if (!sound_) {
    // The mixer only reads the samples it is given.
    sound_.reset(Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm_->data()), static_cast<Uint32>(pcm_->size())));
    if (!sound_) throw DeviceError(std::string("the sound cannot be played (") + Mix_GetError() + ")");
  }
  const Millis now = SDL_GetTicks64();
  if (clock_.running() && channel_.playing()) return;
  const Millis from = std::min(clock_.elapsed(now), length_);
  Mix_Chunk* chunk = sound_.get();
  if (from > 0) {
    // Resuming after a stop: play the rest of the decoded sound, whole frames.
    const Uint32 offset = std::min<Uint32>(
        static_cast<Uint32>(from * frequency_ / 1000 * frameBytes_), sound_->alen);
    tail_.reset(Mix_QuickLoad_RAW(sound_->abuf + offset, sound_->alen - offset));
    if (!tail_) throw DeviceError(std::string("the sound cannot be played (") + Mix_GetError() + ")");
    chunk = tail_.get();
  }
  if (Mix_PlayChannel(channel_.index(), chunk, 0) < 0)
    throw DeviceError(std::string("the sound cannot be played (") + Mix_GetError() + ")");
  clock_.freeze(from);
  clock_.start(now);
}

void WaveDevice::stop() {
  const Millis at = position();
  channel_.halt();
  clock_.freeze(at);
}

void WaveDevice::rewind() {
  channel_.halt();
  tail_.reset();
  clock_.freeze(0);
}

Millis WaveDevice::position() const {
  if (!clock_.running()) return clock_.elapsed(0);
  // The mixer has finished the sound: it is at its end, whatever the clock says.
  if (!channel_.playing()) return length_;
  return std::min<Millis>(clock_.elapsed(SDL_GetTicks64()), length_);
}

}  // namespace media
