#pragma once
// A MIDI file played by the platform's MIDI player (MusicTrack: the mixer's
// music stream through FluidSynth on Linux, MCI's sequencer on Windows). One
// track plays at a time, so at most one player may have a MIDI open; a
// second one's open fails with DeviceError until the first closes.
//
// Opening reads and checks the file; the synthesizer is loaded when the track
// first plays, since only then is the sound device needed. A play asked for
// while the device is still opening in the background starts the track at the
// first look at its position once the device is there; until then the track
// stands at its start.
#include <filesystem>
#include <memory>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/play_clock.h"

namespace media {

class MusicTrack;

class SequencerDevice final : public Device {
 public:
  // Throws DeviceError with the reason when the file is not a playable MIDI
  // file or another player holds the music.
  SequencerDevice(AudioDevice& audio, const std::filesystem::path& file);
  ~SequencerDevice() override;

  void play() override;
  void stop() override;
  void rewind() override;
  Millis length() const override { return length_; }
  Millis position() const override;
  void settle() override;

 private:
  void start();


  AudioDevice* audio_;
  std::filesystem::path file_;
  AudioDevice::Music lease_;
  std::unique_ptr<MusicTrack> music_;  // loaded on the first play
  bool silent_ = false;  // the system has no MIDI output: the clock alone plays
  bool waiting_ = false;  // play asked for; the device is still opening
  Millis length_ = 0;
  PlayClock clock_;
  // Stopped part-way: the synthesizer is paused where it was, and play resumes it.
  bool paused_ = false;
};

}  // namespace media
