#pragma once
// The sound output all players share: the music on its own player (on Linux
// SDL_mixer with a long buffer, on Windows MCI's sequencer), and a
// short-buffered output of our own for the wave sounds (EffectsOutput), so
// that music alone wakes the program rarely and a hover sound still follows
// the pointer. The application creates one AudioDevice and hands it to every
// media::Player; it must outlive them. Nothing is opened
// until a sound first starts (opening a file only reads it), so a run that
// never plays anything never touches the sound card. The first open of the
// sound system can be slow (drivers probed; the mixer and its soundfont
// start later, with the first track): a program may
// start it on a worker thread (openInBackground) so that it overlaps the
// program's own start; players that must not wait for it ask ready(), and the
// owner hears when it is there (the worker posts to the owner's thread).
// Once the sounds have ended the owner may let the device rest
// (closeIfSilent): the card's streams close, so no mixing thread wakes the
// idle program, and the next sound opens them again.
//
// Without a sound card, on Linux SDL's dummy or disk driver stands in (the
// environment variable SDL_AUDIODRIVER chooses), on Windows a silent output
// that keeps time (after one DeviceError); when no driver at all can be opened,
// acquiring a channel or the music throws DeviceError.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/effects_output.h"
#include "platform/sys/worker.h"

namespace media {

class AudioDevice {
 public:
  // The output format, fixed: SDL converts for the card when it wants
  // something else. Samples are signed 16-bit in native byte order.
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Either output is open: the music's (the mixer) or the effects'.
  bool isOpen() const { return open_ || effects_.isOpen(); }
  bool musicOpen() const { return open_; }

  // Starts opening the sound system on a worker thread. Call it once the
  // window system is up: SDL starts its subsystems one at a time. When the
  // open has ended, `opened` runs on the thread `post` serves (the owner's),
  // the moment for players left waiting to start. `first` runs on the worker
  // before it opens anything (tests hold the open back).
  void openInBackground(sys::Post post, std::function<void()> opened, std::function<void()> first = {});
  // True when a sound can start now without waiting: the sound system is
  // up, or starts here at once; false until the background open has been
  // handed over.
  bool ready();
  // The same for music, whose output (on Linux the mixer, with SDL_mixer and
  // FluidSynth loaded the first time) is opened here.
  bool readyForMusic();

  // One mixer channel held by one player while it has a wave open: a player's
  // next sound replaces its previous one there and never touches another
  // player's sound.
  class Channel {
   public:
    Channel(Channel&& other) noexcept;
    Channel& operator=(Channel&& other) noexcept;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();
    int index() const { return index_; }
    // Opens the effects' output (starting the sound system, or waiting for
    // a background start) or wakes it from its rest; call before a sound
    // starts on the channel.
    void wake();
    // Plays `pcm` (in the device's format) from byte `from`, replacing the
    // channel's sound.
    void play(EffectsOutput::Samples pcm, std::size_t from);
    // Safe while the device rests: nothing plays then.
    bool playing() const;
    void halt();

   private:
    friend class AudioDevice;
    Channel(AudioDevice* owner, int index) : owner_(owner), index_(index) {}
    AudioDevice* owner_;
    int index_;
  };

  // The mixer plays one piece of music at a time, so one player at a time may
  // have a MIDI open; this lease says which.
  class Music {
   public:
    Music(Music&& other) noexcept;
    Music& operator=(Music&& other) noexcept;
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music();

   private:
    friend class AudioDevice;
    explicit Music(AudioDevice* owner) : owner_(owner) {}
    AudioDevice* owner_;
  };

  // Neither opens the device. acquireMusic throws DeviceError while another
  // player holds the music.
  Channel acquireChannel();
  Music acquireMusic();

  // True the first time only (Windows): the system has no sound output (wave
  // or MIDI), and the one sound or track that finds it out tells the player;
  // the rest play in silence, keeping their time.
  bool tellSilence() { return !std::exchange(silenceTold_, true); }

  // Closes the effects' output when no sound plays on it, and the music's
  // when no MIDI is open (a paused track must keep its place); players keep
  // their sounds and channels for the next one. True when both are closed
  // afterwards.
  bool closeIfSilent();

 private:
  // The mixer, for music; open() starts the sound system first if need be.
  void open();
  void openEffects();
  void start();
  void release(int channel) noexcept;

  void backgroundOpenEnded();

  // The background open: under way until its end has been handed over here.
  bool opening_ = false;
  // Its outcome, written by the worker before it posts: nothing, or why no
  // device could be opened. Read here once the post has come or the worker has ended.
  std::optional<std::optional<std::string>> outcome_;
  std::function<void()> opened_;
  sys::Lifetime lifetime_;
  std::unique_ptr<sys::Worker> worker_;
  bool started_ = false;  // the audio subsystem is up
  bool mixerStarted_ = false;  // Linux: the mixer's library is loaded and its MIDI decoder started
  bool open_ = false;  // the mixer
  EffectsOutput effects_;
  std::vector<bool> channelTaken_;
  bool musicTaken_ = false;
  bool silenceTold_ = false;
};

}  // namespace media
