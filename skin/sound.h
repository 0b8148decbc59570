#pragma once
// The two interface sounds, synthesised so that they are the same on every build.
#include <cstdint>
#include <vector>

namespace skin {

inline constexpr int kSoundRate = 44100;

// Mono 16-bit samples at kSoundRate.
std::vector<std::int16_t> hover_blip();  // a soft, short, bell-like tick
std::vector<std::int16_t> click_pop();   // a round wooden pop

// A RIFF/WAVE file: PCM, 16-bit, mono.
std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& samples, int rate = kSoundRate);

}  // namespace skin
