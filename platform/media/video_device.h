#pragma once
// A video file (AVI or anything else libavformat reads): its compressed
// pictures are read into memory when it is opened and decoded on demand, at
// the time each is due, so only the current picture is kept decoded; its sound
// is decoded whole into the mixer's format and played like a wave on the
// player's mixer channel. Picture and sound start and stop together on one
// clock, so they stay in step.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/play_clock.h"
#include "platform/media/video_sink.h"
#include "platform/media/wave_device.h"

namespace media {

class VideoDevice final : public Device {
 public:
  // Throws DeviceError with the reason when the file has no decodable picture
  // stream or its sound cannot be decoded.
  VideoDevice(AudioDevice& audio, const std::filesystem::path& file);
  ~VideoDevice() override;

  void play() override;
  void stop() override;
  void rewind() override;
  Millis length() const override { return length_; }
  Millis position() const override;
  std::optional<Millis> present(VideoSink& sink, const DisplayRect& rect) override;
  void settle() override;

 private:
  struct Decoder;

  AudioDevice* audio_;
  bool soundWaiting_ = false;  // playing, the sound still waiting for the device
  std::unique_ptr<Decoder> decoder_;
  std::unique_ptr<WaveDevice> sound_;  // none when the file is silent
  Millis length_ = 0;
  PlayClock clock_;
  // What the sink shows now, so an unchanged picture is not painted again.
  const VideoSink* shownOn_ = nullptr;
  DisplayRect shownRect_;
  std::int64_t shownFrame_ = -1;
};

}  // namespace media
