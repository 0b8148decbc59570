#pragma once
// A video file (an AVI in 16-bit Microsoft Video 1, see video_track.h)
// playing: its pictures are read and decoded on demand, at the time each is
// due, so only the current picture is kept; its sound, read whole, plays like
// a wave on the player's mixer channel. Picture and sound start and stop
// together on one clock, so they stay in step.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/play_clock.h"
#include "platform/media/video_sink.h"
#include "platform/media/video_track.h"
#include "platform/media/wave_device.h"

namespace media {

class VideoDevice final : public Device {
 public:
  // Throws DeviceError when the file cannot be opened for its pictures.
  VideoDevice(AudioDevice& audio, std::shared_ptr<const VideoTrack> track);

  void play() override;
  void stop() override;
  void rewind() override;
  Millis length() const override { return length_; }
  Millis position() const override;
  std::optional<Millis> present(VideoSink& sink, const DisplayRect& rect) override;
  void settle() override;

 private:
  AudioDevice* audio_;
  std::shared_ptr<const VideoTrack> track_;
  std::unique_ptr<VideoPictures> pictures_;
  std::unique_ptr<WaveDevice> sound_;  // none when the file is silent
  bool soundWaiting_ = false;          // playing, the sound still waiting for the device
  Millis length_ = 0;
  PlayClock clock_;
  // What the sink shows now, so an unchanged picture is not painted again.
  const VideoSink* shownOn_ = nullptr;
  DisplayRect shownRect_;
  std::int64_t shownFrame_ = -1;
};

}  // namespace media
