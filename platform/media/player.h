#pragma once
// The media player the game plays its sounds, music and intro through,
// behaving like the desktop media player component the game was written for:
//
//   media::AudioDevice audio;              // one per application, outlives players
//   media::Player effects(audio);
//   effects.setFileName("DATA\\Sounds\\click.wav");
//   effects.open();                        // the device is chosen by the extension
//   effects.play();                        // returns at once; the sound runs on
//   ... later: if (effects.position() == effects.length()) ...   // it has ended
//
// - File names are Windows-style CP1250 paths, resolved with sys::resolve
//   (relative to the working folder, letter case ignored).
// - ".wav": wave audio on the player's own mixer channel; closing the player or
//   playing it again cuts its previous sound at once.
// - ".mid": the MIDI sequencer (FluidSynth with a General MIDI soundfont). The
//   mixer holds one music at a time: only one Player may have a MIDI open, and
//   opening a second one fails with DeviceError until the first is closed.
// - ".avi": a video in 16-bit Microsoft Video 1 with PCM sound, read by our
//   own AVI reader and decoder: the open reads its headers and its sound, so
//   its length is known at once; opening the same unchanged file again reuses
//   what was read the last time. Its pictures go to the display set with
//   setDisplay (a VideoSink), scaled to the display rectangle, each read,
//   decoded and painted once when it is due; the sink is asked to call
//   refreshVideo() when the next one is. Its sound plays on the player's mixer
//   channel, on the same clock as the pictures.
// - There are no callbacks: the game polls position() and length().
// - Sound needs the AudioDevice open. While it is still opening in the
//   background, play() returns at once all the same: a MIDI starts, and a
//   video's sound joins its running pictures, at the first position() or
//   picture after the device is there.
//
// Failures raise DeviceError, whose UTF-8 message names the file; a decoder
// that runs out of memory on a file fails the same way.
#include <memory>
#include <string>

#include "platform/media/audio_device.h"
#include "platform/media/device.h"
#include "platform/media/device_error.h"
#include "platform/media/last_video.h"
#include "platform/media/video_sink.h"

namespace media {

class Player {
 public:
  explicit Player(AudioDevice& audio) : audio_(&audio) {}
  ~Player();
  Player(Player&&) noexcept;
  Player& operator=(Player&&) noexcept;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Takes effect at the next open(); an open file plays on meanwhile.
  void setFileName(std::string windowsPathCp1250) { fileName_ = std::move(windowsPathCp1250); }
  const std::string& fileName() const { return fileName_; }

  // Closes whatever is open, then opens the file, stopped at its start.
  // Throws DeviceError when the file is missing, of an unknown or unsupported
  // kind, cannot be decoded, or no sound device can be opened.
  void open();
  // Stops the sound at once and forgets the file, and the video kept for
  // opening it again. Harmless when closed.
  void close();
  bool isOpen() const { return device_ != nullptr; }

  // Starts playing from the current position (from the start when the end
  // has been reached) and returns at once. Playing while already playing
  // changes nothing. Throws DeviceError when no file is open.
  void play();
  // Halts and keeps the position, so play() resumes. Harmless when closed.
  void stop();

  // In milliseconds. A closed player reports 0 for both, so position equals
  // length then too; a sound that has ended reports position == length.
  Millis length() const;
  Millis position() const;

  // Where a video is shown: nullptr (the player's own surface) shows nothing.
  void setDisplay(VideoSink* sink);
  VideoSink* display() const { return display_; }
  void setDisplayRect(DisplayRect rect);
  const DisplayRect& displayRect() const { return displayRect_; }
  // Shows the video's picture due now on the display if it is not shown yet,
  // and asks the display to call again when the next one is due. Does nothing
  // without a video or a display.
  void refreshVideo();

 private:
  [[noreturn]] void fail(const char* what, const std::exception& why) const;
  // Runs a step of `what` ("Cannot open"), failing as above.
  template <class Step>
  void guarded(const char* what, Step&& step);

  AudioDevice* audio_;
  std::string fileName_;
  LastVideo lastVideo_;
  std::unique_ptr<Device> device_;
  VideoSink* display_ = nullptr;
  DisplayRect displayRect_;
};

}  // namespace media
