#pragma once
// The interface sounds' own output, apart from the music's. Its buffer is
// short (about 6 ms), so a hover sound follows the pointer, and it is open
// only while sounds play; music alone then runs on the mixer's long buffer
// and wakes the program a few times a second instead of forty.
//
// On Linux the output is an SDL audio device. A driver that has only one
// device (SDL's silent one) cannot open a second beside the music's: then the
// sounds ride on the music's output instead, mixed in after the music
// (attachToMixer). On Windows it is a wave output (waveOut) fed by a thread
// of its own, and the music (MIDI) never shares it.
//
// Sounds are given whole in the device's format (AudioDevice::kFrequency,
// 16-bit native, AudioDevice::kChannels) and mixed by adding, clipped, as the
// mixer does at full volume. One voice per channel: a new sound on a channel
// replaces the one playing there.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace media {

class EffectsOutput {
 public:
  using Samples = std::shared_ptr<const std::vector<std::uint8_t>>;

  EffectsOutput();
  ~EffectsOutput();
  EffectsOutput(const EffectsOutput&) = delete;
  EffectsOutput& operator=(const EffectsOutput&) = delete;

  // Opens the device (on Linux on the audio driver SDL has already chosen);
  // throws DeviceError when it cannot. Under SDL's disk driver (tests,
  // renders) the output is a file of its own beside the music's:
  // "<name>-effects<ext>".
  void open();
  // Linux only: mixes into the mixer's output instead, which must be open and
  // stay open until close().
  void attachToMixer();
  // Windows only: plays the voices in silence at the output's pace, so a
  // machine without a sound output still keeps the sounds' time.
  void openSilent();
  bool isOpen() const { return output_ != nullptr || attached_; }
  // Mixed into the mixer's output (Linux).
  bool attached() const { return attached_; }
  // Closes the device or leaves the mixer; the voices are silenced.
  void close();

  void setChannels(std::size_t count);
  // Plays `pcm` from byte `from` (a whole frame) on `channel`.
  void play(std::size_t channel, Samples pcm, std::size_t from);
  void halt(std::size_t channel);
  bool playing(std::size_t channel) const;
  bool anyPlaying() const;

 private:
  struct Voice {
    Samples pcm;
    std::size_t at = 0;  // the next byte to play
    bool sounding() const { return pcm && at < pcm->size(); }
  };
  // The platform's open device.
  struct Output;
  // Fills `stream` with the voices (the device's callback), or adds them to
  // what it holds (the mixer's post-mix hook); both on the mixing thread.
  static void mixInto(void* self, std::uint8_t* stream, int bytes);
  static void addInto(void* self, std::uint8_t* stream, int bytes);

  // Shared with the mixing thread. The calls that wait for that thread are
  // never made while this is held.
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<int> sum_;  // the mixing thread's
  std::unique_ptr<Output> output_;
  bool attached_ = false;
};

}  // namespace media
