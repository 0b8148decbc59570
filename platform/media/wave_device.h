#pragma once
// A WAV file, decoded whole into the device's format when it is opened and
// played on the player's own channel of the effects' output.
#include <filesystem>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/play_clock.h"

namespace media {

class WaveDevice final : public Device {
 public:
  // Throws DeviceError with the reason when the file cannot be decoded.
  WaveDevice(AudioDevice& audio, const std::filesystem::path& file);
  // Sound already decoded into the device's format (AudioDevice::kFrequency,
  // 16-bit, AudioDevice::kChannels), as a video's sound track is. Needs no
  // open device until it plays.
  WaveDevice(AudioDevice& audio, std::shared_ptr<const std::vector<std::uint8_t>> pcm);

  // Plays from `at` milliseconds into the sound (a video's sound joining its
  // pictures late).
  void playFrom(Millis at);
  void play() override;
  void stop() override;
  void rewind() override;
  Millis length() const override { return length_; }
  Millis position() const override;

 private:
  // The length of `bytes` of sound, to the nearest millisecond.
  static Millis lengthOf(std::size_t bytes, int frequency, int frameBytes) {
    const auto frames = static_cast<Millis>(bytes / static_cast<std::size_t>(frameBytes));
    return (frames * 1000 + frequency / 2) / frequency;
  }

  AudioDevice::Channel channel_;
  EffectsOutput::Samples pcm_;
  Millis length_ = 0;
  PlayClock clock_;
};

}  // namespace media
