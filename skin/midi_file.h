#pragma once
// Writing Standard MIDI Files: events are collected per track at absolute tick
// times and encoded as delta times on output, so the composer may add them in
// any order.
#include <cstdint>
#include <string>
#include <vector>

namespace skin {

class MidiTrack {
 public:
  explicit MidiTrack(std::string name) : name_(std::move(name)) {}

  // Channel events; channel 0-15, data bytes 0-127.
  void program(std::uint32_t tick, int channel, int program);
  void control(std::uint32_t tick, int channel, int controller, int value);
  // A note from `tick` for `length` ticks; length must be positive.
  void note(std::uint32_t tick, std::uint32_t length, int channel, int pitch, int velocity);

  // Meta events of the conductor track.
  void tempo(std::uint32_t tick, double quarters_per_minute);
  void time_signature(std::uint32_t tick, int numerator, int denominator);
  // `sharps` negative for flats; minor keys have their own signature flag.
  void key_signature(std::uint32_t tick, int sharps, bool minor);

  // The track chunk, ending with End of Track at `end` (or after the last event).
  std::string encode(std::uint32_t end) const;
  std::uint32_t last_tick() const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: metas, then note offs, then controls, then note ons
    std::string bytes;
  };
  void add(std::uint32_t tick, int order, std::string bytes);

  std::string name_;
  std::vector<Event> events_;
};

// A format 1 file: the first track is the conductor (tempo and metre).
std::vector<std::uint8_t> encode_smf(int ticks_per_quarter, const std::vector<MidiTrack>& tracks);

}  // namespace skin
