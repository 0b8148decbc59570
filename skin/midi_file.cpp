/*
 * Builds a format 1 Standard MIDI File in memory. MidiTrack's methods turn notes and settings into
 * raw event bytes, each stored with an absolute tick and a rank; encode sorts them and writes the
 * gaps between ticks as delta times. encode_smf first finds the latest tick of the tracks, then
 * encodes each up to it, so that they end together.
 */
#include "skin/midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace skin {
namespace {

char byte(int v) { return static_cast<char>(v & 0xFF); }

// Seven bits per byte, high group first, the top bit set on all but the last byte. 200 gives 0x81
// 0x48: the low seven bits are 72, and the remaining 1 goes in front. Zero still takes one byte.
std::string vlq(std::uint32_t v) {
  std::string out(1, byte(v & 0x7F));
  while (v >>= 7) out.insert(out.begin(), byte(0x80 | (v & 0x7F)));
  return out;
}

void check_data(int v) {
  if (v < 0 || v > 127) throw std::invalid_argument("MIDI data byte out of range");
}

void put_big(std::string& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += byte(static_cast<int>(v >> (8 * i)));
}

}  // namespace

void MidiTrack::add(std::uint32_t tick, int order, std::string bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program) {
  check_data(program);
  add(tick, 2, {byte(0xC0 | channel), byte(program)});
}

void MidiTrack::control(std::uint32_t tick, int channel, int controller, int value) {
  check_data(controller);
  check_data(value);
  add(tick, 2, {byte(0xB0 | channel), byte(controller), byte(value)});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int pitch, int velocity) {
  check_data(pitch);
  check_data(velocity);
  // A note-on with velocity 0 means note-off in MIDI, so it cannot start a note.
  if (length == 0 || velocity == 0) throw std::invalid_argument("empty note");
  add(tick, 3, {byte(0x90 | channel), byte(pitch), byte(velocity)});
  // The lower rank puts this ahead of a note-on at the same tick, so a repeated pitch is not
  // silenced as it starts.
  add(tick + length, 1, {byte(0x80 | channel), byte(pitch), byte(64)});
}

void MidiTrack::tempo(std::uint32_t tick, double quarters_per_minute) {
  // Microseconds per quarter note: 120 per minute gives 500000.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / quarters_per_minute));
  std::string bytes{byte(0xFF), byte(0x51), byte(3)};
  put_big(bytes, micros, 3);
  add(tick, 0, std::move(bytes));
}

void MidiTrack::time_signature(std::uint32_t tick, int numerator, int denominator) {
  // The file stores the denominator as a power of two: 8 becomes 3.
  int power = 0;
  while ((1 << power) < denominator) ++power;
  // Clocks per metronome click: a quarter, or a dotted quarter in compound time.
  const int clocks = (denominator == 8 && numerator % 3 == 0) ? 36 : 24;
  add(tick, 0, {byte(0xFF), byte(0x58), byte(4), byte(numerator), byte(power), byte(clocks), byte(8)});
}

void MidiTrack::key_signature(std::uint32_t tick, int sharps, bool minor) {
  // Flats go out in two's complement: -3 becomes 0xFD.
  add(tick, 0, {byte(0xFF), byte(0x59), byte(2), byte(sharps), byte(minor ? 1 : 0)});
}

std::uint32_t MidiTrack::last_tick() const {
  std::uint32_t last = 0;
  for (const Event& e : events_) last = std::max(last, e.tick);
  return last;
}

std::string MidiTrack::encode(std::uint32_t end) const {
  std::vector<Event> sorted = events_;
  // Stable, so events equal in tick and rank keep the order they were added in.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
  std::string body = vlq(0) + std::string{byte(0xFF), byte(0x03)} + vlq(static_cast<std::uint32_t>(name_.size())) + name_;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    body += vlq(e.tick - now) + e.bytes;
    now = e.tick;
  }
  // The max stops the unsigned difference from wrapping when end lies before the last event.
  body += vlq(std::max(end, now) - now) + std::string{byte(0xFF), byte(0x2F), byte(0)};
  std::string chunk = "MTrk";
  put_big(chunk, static_cast<std::uint32_t>(body.size()), 4);
  return chunk + body;
}

std::vector<std::uint8_t> encode_smf(int ticks_per_quarter, const std::vector<MidiTrack>& tracks) {
  std::uint32_t end = 0;
  for (const MidiTrack& t : tracks) end = std::max(end, t.last_tick());
  std::string out = "MThd";
  put_big(out, 6, 4);
  put_big(out, 1, 2);
  put_big(out, static_cast<std::uint32_t>(tracks.size()), 2);
  put_big(out, static_cast<std::uint32_t>(ticks_per_quarter), 2);
  for (const MidiTrack& t : tracks) out += t.encode(end);
  return {out.begin(), out.end()};
}

}  // namespace skin
