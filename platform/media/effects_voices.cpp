// The voices of the effects' output and their mixing, the same on every
// platform; opening and closing the device is the platform's
// (posix/effects_output.cpp, win32/effects_output.cpp).
#include "platform/media/effects_output.h"

#include <algorithm>
#include <cstring>

namespace media {

void EffectsOutput::setChannels(std::size_t count) {
  const std::lock_guard lock(mutex_);
  // Never shrinks, so a smaller count does not cut off voices on the higher channels.
  voices_.resize(std::max(count, voices_.size()));
}

void EffectsOutput::play(std::size_t channel, Samples pcm, std::size_t from) {
  const std::lock_guard lock(mutex_);
  if (channel >= voices_.size()) voices_.resize(channel + 1);
  // A `from` at or past the end of the samples leaves a voice that is not sounding.
  voices_[channel] = Voice{std::move(pcm), from};
}

void EffectsOutput::halt(std::size_t channel) {
  const std::lock_guard lock(mutex_);
  if (channel < voices_.size()) voices_[channel] = Voice{};
}

bool EffectsOutput::playing(std::size_t channel) const {
  const std::lock_guard lock(mutex_);
  // Voices move on only when a callback mixes them, so without an open output one with samples
  // left still counts as not playing.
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
  // The buffer is a member so that it keeps its capacity from one callback to the next.
  sum.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::int16_t sample;
    std::memcpy(&sample, stream + i * sizeof sample, sizeof sample);
    sum[i] = sample;
  }
  for (Voice& v : voices) {
    if (!v.sounding()) continue;
    // A voice with less left than the block adds what it has, and the rest of the block goes
    // without it.
    const std::size_t take = std::min(count, (v.pcm->size() - v.at) / sizeof(std::int16_t));
    const std::uint8_t* in = v.pcm->data() + v.at;
    for (std::size_t i = 0; i < take; ++i) {
      std::int16_t sample;
      std::memcpy(&sample, in + i * sizeof sample, sizeof sample);
      // Summed as int, so the order of the voices does not matter: 30000 + 10000 - 20000 gives
      // 20000, where clipping after each step would give 12767.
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
