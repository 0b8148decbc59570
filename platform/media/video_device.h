#pragma once
// A video file (AVI or anything else the video decoders read) playing: its
// pictures are decoded on demand, at the time each is due, so only the
// current picture is kept decoded; its sound, decoded whole, plays like a wave
// on the player's mixer channel. Picture and sound start and stop together on
// one clock, so they stay in step.
//
// A video still being read plays all the same, by the length its headers
// give: its clock runs, and its pictures and sound join where it stands once
// the file has been read. Should the reading fail, the video ends there.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/last_video.h"
#include "platform/media/play_clock.h"
#include "platform/media/video_sink.h"
#include "platform/media/video_track.h"
#include "platform/media/wave_device.h"

namespace media {

class VideoDevice final : public Device {
 public:
  // Throws DeviceError when the video has been read and cannot be played.
  VideoDevice(AudioDevice& audio, VideoRead video);

  void play() override;
  void stop() override;
  void rewind() override;
  Millis length() const override { return length_; }
  Millis position() const override;
  std::optional<Millis> present(VideoSink& sink, const DisplayRect& rect) override;
  void settle() override;

 private:
  // Takes the track once it has been read.
  void adopt();
  void take(const VideoTrack& track);

  AudioDevice* audio_;
  VideoRead video_;  // holds the track for the decoders and the sound
  bool failed_ = false;  // the reading failed: the video stands at its end
  std::unique_ptr<PictureDecoder> pictures_;  // none until the track has been read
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
