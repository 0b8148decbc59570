#include "platform/media/effects_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"

namespace media {
namespace {

// Samples per buffer: about 6 ms at 44.1 kHz, so a sound starts within a
// buffer or two of its hover or click. The output is open only while sounds
// play, so its many wake-ups end with them.
constexpr int kBufferSamples = 256;

// The device to open: the default one, or under the disk driver a file of its
// own, since two outputs writing one file would garble both.
std::string deviceName() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "disk") != 0) return {};
  const char* named = std::getenv("SDL_DISKAUDIOFILE");
  const std::filesystem::path music = named && *named ? named : "sdlaudio.raw";
  return (music.parent_path() / (music.stem().string() + "-effects" + music.extension().string())).string();
}

}  // namespace

EffectsOutput::~EffectsOutput() { close(); }

void EffectsOutput::open() {
  if (isOpen()) return;
  SDL_AudioSpec wanted{};
  wanted.freq = AudioDevice::kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = AudioDevice::kChannels;
  wanted.samples = kBufferSamples;
  wanted.callback = &EffectsOutput::mixInto;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  const std::string name = deviceName();
  // No format changes allowed: SDL converts for the card, and the sounds are
  // already in this format.
  device_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &wanted, &got, 0);
  if (!device_) throw DeviceError(std::string("no sound device can be opened (") + SDL_GetError() + ")");
  SDL_PauseAudioDevice(device_, 0);
}

void EffectsOutput::attachToMixer() {
  if (isOpen()) return;
  attached_ = true;
  Mix_SetPostMix(&EffectsOutput::addInto, this);
}

void EffectsOutput::close() {
  // Outside the lock: both calls wait for the mixing thread, which may be
  // waiting for the lock.
  if (device_) SDL_CloseAudioDevice(device_);
  if (attached_) Mix_SetPostMix(nullptr, nullptr);
  device_ = 0;
  attached_ = false;
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) v = Voice{};
}

void EffectsOutput::setChannels(std::size_t count) {
  const std::lock_guard lock(mutex_);
  voices_.resize(std::max(count, voices_.size()));
}

void EffectsOutput::play(std::size_t channel, Samples pcm, std::size_t from) {
  const std::lock_guard lock(mutex_);
  if (channel >= voices_.size()) voices_.resize(channel + 1);
  voices_[channel] = Voice{std::move(pcm), from};
}

void EffectsOutput::halt(std::size_t channel) {
  const std::lock_guard lock(mutex_);
  if (channel < voices_.size()) voices_[channel] = Voice{};
}

bool EffectsOutput::playing(std::size_t channel) const {
  const std::lock_guard lock(mutex_);
  return isOpen() && channel < voices_.size() && voices_[channel].sounding();
}

bool EffectsOutput::anyPlaying() const {
  const std::lock_guard lock(mutex_);
  return isOpen() && std::ranges::any_of(voices_, &Voice::sounding);
}

void EffectsOutput::mixInto(void* self, std::uint8_t* stream, int bytes) {
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  addInto(self, stream, bytes);
}

void EffectsOutput::addInto(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<EffectsOutput*>(self);
  const std::lock_guard lock(output.mutex_);
  auto& voices = output.voices_;
  const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  // What is there already (silence, or the music) plus every voice, clipped once.
  std::vector<int>& sum = output.sum_;
  sum.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::int16_t sample;
    std::memcpy(&sample, stream + i * sizeof sample, sizeof sample);
    sum[i] = sample;
  }
  for (Voice& v : voices) {
    if (!v.sounding()) continue;
    const std::size_t take = std::min(count, (v.pcm->size() - v.at) / sizeof(std::int16_t));
    const std::uint8_t* in = v.pcm->data() + v.at;
    for (std::size_t i = 0; i < take; ++i) {
      std::int16_t sample;
      std::memcpy(&sample, in + i * sizeof sample, sizeof sample);
      sum[i] += sample;
    }
    v.at += take * sizeof(std::int16_t);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const auto sample = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
    std::memcpy(stream + i * sizeof sample, &sample, sizeof sample);
  }
}

}  // namespace media
