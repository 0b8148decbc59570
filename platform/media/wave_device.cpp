// A sound played on its player's channel of the effects' output; the same on
// every platform (the file is read by the platform: wave_file.h).
#include "platform/media/wave_device.h"

#include <algorithm>

#include "platform/media/ticks.h"
#include "platform/media/wave_file.h"

namespace media {
namespace {

constexpr std::size_t kFrameBytes = AudioDevice::kChannels * sizeof(std::int16_t);

}  // namespace

WaveDevice::WaveDevice(AudioDevice& audio, const std::filesystem::path& file)
    : channel_(audio.acquireChannel()), pcm_(readWaveFile(file)),
      length_(lengthOf(pcm_->size(), AudioDevice::kFrequency, kFrameBytes)) {}

WaveDevice::WaveDevice(AudioDevice& audio, std::shared_ptr<const std::vector<std::uint8_t>> pcm)
    : channel_(audio.acquireChannel()), pcm_(std::move(pcm)),
      length_(lengthOf(pcm_->size(), AudioDevice::kFrequency, kFrameBytes)) {}

void WaveDevice::playFrom(Millis at) {
  clock_.freeze(std::clamp<Millis>(at, 0, length_));
  play();
}

void WaveDevice::play() {
  channel_.wake();
  const Millis now = ticks();
  if (clock_.running() && channel_.playing()) return;
  // From the start, or on from where a stop left it: whole frames.
  const Millis from = std::min(clock_.elapsed(now), length_);
  const std::size_t offset =
      std::min(static_cast<std::size_t>(from) * AudioDevice::kFrequency / 1000 * kFrameBytes, pcm_->size());
  channel_.play(pcm_, offset);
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
  clock_.freeze(0);
}

Millis WaveDevice::position() const {
  if (!clock_.running()) return clock_.elapsed(0);
  // The output has finished the sound: it is at its end, whatever the clock says.
  if (!channel_.playing()) return length_;
  return std::min<Millis>(clock_.elapsed(ticks()), length_);
}

}  // namespace media
