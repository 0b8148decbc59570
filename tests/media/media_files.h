/*
 * Builds media files as byte strings in memory and swaps environment variables. WAV fields go
 * through the little-endian writer, MIDI sizes and header fields through the big-endian one. A
 * MIDI file grows from the inside out: events are joined into a track body, the body gets a chunk
 * header with its length, and the chunks follow a file header that counts them. Event order and
 * the end marker are left to the caller and not checked, so tests can build malformed tracks too.
 */
#pragma once
// Sounds and MIDI files made on the spot, and an environment variable set for
// one scope, for the media tests.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "support/environment.h"

namespace testing_media {

// Bits above the asked width are dropped, so a negative 16-bit sample widened to 32 bits is still
// written correctly with a width of 2. The width must not exceed 4, since shifting by 32 is
// undefined.
inline void putLittle(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void putBig(std::string& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A PCM WAV file holding a sine tone at half of full scale.
inline std::string toneWav(int millis, double hertz, int rate = 22050, int channels = 1, int bits = 16) {
  // The product is taken in 64 bits because at 22050 Hz a 32-bit one would overflow beyond about
  // 97 seconds. 200 ms gives 4410 frames.
  const std::uint32_t frames = static_cast<std::uint32_t>(static_cast<std::int64_t>(rate) * millis / 1000);
  const int sampleBytes = bits / 8;
  const std::uint32_t dataBytes = frames * channels * sampleBytes;
  std::string w = "RIFF";
  // The 36 is what follows this field before the samples: 4 bytes of WAVE, 24 of the fmt chunk and
  // 8 of the data chunk's header.
  putLittle(w, 36 + dataBytes, 4);
  w += "WAVEfmt ";
  putLittle(w, 16, 4);
  putLittle(w, 1, 2);  // PCM
  putLittle(w, channels, 2);
  putLittle(w, rate, 4);
  putLittle(w, rate * channels * sampleBytes, 4);
  putLittle(w, channels * sampleBytes, 2);
  putLittle(w, bits, 2);
  w += "data";
  putLittle(w, dataBytes, 4);
  for (std::uint32_t f = 0; f < frames; ++f) {
    const double s = 0.5 * std::sin(2 * std::numbers::pi * hertz * f / rate);
    for (int c = 0; c < channels; ++c) {
      // Eight-bit samples are unsigned around 128, here 64 to 192; sixteen-bit ones are signed
      // around 0.
      if (bits == 8)
        putLittle(w, static_cast<std::uint32_t>(128 + std::lround(s * 127)), 1);
      else
        putLittle(w, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
    }
  }
  return w;
}

// Standard MIDI File pieces: events are a delta time followed by the bytes.
inline std::string vlq(std::uint32_t v) {
  // The last byte has its high bit clear, which ends the number; higher groups go in front with it
  // set. 480 becomes 0x83 0x60.
  std::string out(1, static_cast<char>(v & 0x7F));
  while (v >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
  return out;
}
inline std::string event(std::uint32_t delta, std::initializer_list<int> bytes) {
  std::string out = vlq(delta);
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}
inline std::string tempo(std::uint32_t delta, std::uint32_t microsPerQuarter) {
  return event(delta, {0xFF, 0x51, 0x03, static_cast<int>(microsPerQuarter >> 16),
                       static_cast<int>((microsPerQuarter >> 8) & 0xFF), static_cast<int>(microsPerQuarter & 0xFF)});
}
inline std::string noteOn(std::uint32_t delta, int note) { return event(delta, {0x90, note, 100}); }
inline std::string noteOff(std::uint32_t delta, int note) { return event(delta, {0x80, note, 0}); }
inline std::string endOfTrack(std::uint32_t delta) { return event(delta, {0xFF, 0x2F, 0x00}); }

inline std::string chunk(std::string_view id, std::string_view body) {
  std::string out(id);
  putBig(out, static_cast<std::uint32_t>(body.size()), 4);
  out += body;
  return out;
}
inline std::string track(std::initializer_list<std::string> events) {
  std::string body;
  for (const auto& e : events) body += e;
  return chunk("MTrk", body);
}
inline std::string smf(int format, std::uint16_t division, std::initializer_list<std::string> tracks) {
  std::string header;
  putBig(header, format, 2);
  putBig(header, static_cast<std::uint32_t>(tracks.size()), 2);
  putBig(header, division, 2);
  std::string out = chunk("MThd", header);
  for (const auto& t : tracks) out += t;
  return out;
}

// Sets (or with nullopt removes) a variable for the scope, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the variable is changed, since setting it may invalidate the pointer getenv
    // gave.
    if (const char* old = getenv(name)) old_ = old;
    apply(value);
  }
  ~ScopedEnv() { apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void apply(const std::optional<std::string>& value) { testing_env::set(name_.c_str(), value ? value->c_str() : nullptr); }
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace testing_media
