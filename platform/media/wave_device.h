#pragma once
// A WAV file, decoded whole into the mixer's format when it is opened and
// played on the player's own mixer channel.
#include <filesystem>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/play_clock.h"

struct Mix_Chunk;

namespace media {

class WaveDevice final : public Device {
 public:
  // Throws DeviceError with the reason when the file cannot be decoded.
  WaveDevice(AudioDevice& audio, const std::filesystem::path& file);
  // Sound already decoded into the mixer's format (AudioDevice::kFrequency,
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
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

  // Declared first so it is released last, after the chunks stop playing on it.
  AudioDevice::Channel channel_;
  std::shared_ptr<const std::vector<std::uint8_t>> pcm_;  // a sound given decoded; sound_ points into it
  Chunk sound_;
  // The rest of the sound from where a stop left it; points into sound_.
  Chunk tail_;
  void measure(std::size_t bytes, int frequency, int frameBytes);

  int frequency_ = 0;
  int frameBytes_ = 0;
  Millis length_ = 0;
  PlayClock clock_;
};

}  // namespace media
