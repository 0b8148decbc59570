#include "skin/sound.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "skin/rng.h"

namespace skin {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Peak level: -6 dBFS leaves headroom under the music.
constexpr double kPeak = 0.5;

double seconds(std::size_t i) { return static_cast<double>(i) / kSoundRate; }

// Raised-cosine ramp from 0 to 1 over `length` seconds.
double ramp(double t, double length) { return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(kTwoPi / 2 * t / length); }

// Removes any DC offset without moving the ends off zero, scales to the peak
// level, and quantises.
std::vector<std::int16_t> finish(std::vector<double> s, double fade_out) {
  const std::size_t n = s.size();
  std::vector<double> window(n);
  for (std::size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(kTwoPi * (i + 0.5) / n);
  const double mean = std::accumulate(s.begin(), s.end(), 0.0) / n;
  const double window_mean = std::accumulate(window.begin(), window.end(), 0.0) / n;
  for (std::size_t i = 0; i < n; ++i) s[i] -= mean * window[i] / window_mean;
  const double duration = seconds(n);
  for (std::size_t i = 0; i < n; ++i) s[i] *= ramp(duration - seconds(i), fade_out);
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::int16_t>(std::lround(s[i] / peak * kPeak * 32767));
  return out;
}

}  // namespace

std::vector<std::int16_t> hover_blip() {
  // 55 ms: a high sine that falls a little in pitch, with a quieter octave that dies
  // first, so it reads as a gentle "tink" rather than a beep.
  const std::size_t n = static_cast<std::size_t>(0.055 * kSoundRate);
  std::vector<double> s(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = seconds(i);
    const double f = 1180 + 140 * std::exp(-t / 0.012);
    phase += kTwoPi * f / kSoundRate;
    const double envelope = ramp(t, 0.0015) * std::exp(-t / 0.013);
    s[i] = envelope * (std::sin(phase) + 0.18 * std::exp(-t / 0.006) * std::sin(2 * phase));
  }
  return finish(std::move(s), 0.008);
}

std::vector<std::int16_t> click_pop() {
  // 80 ms: a quick downward pitch sweep (the "pop" of a wooden key) over a
  // two-millisecond burst of softened noise (its contact).
  const std::size_t n = static_cast<std::size_t>(0.080 * kSoundRate);
  std::vector<double> s(n);
  Lcg rng(20240);
  double phase = 0;
  double low1 = 0;
  double low2 = 0;
  const double smoothing = 1 - std::exp(-kTwoPi * 2500.0 / kSoundRate);  // one-pole low-pass at 2.5 kHz
  for (std::size_t i = 0; i < n; ++i) {
    const double t = seconds(i);
    const double f = 420 + 780 * std::exp(-t / 0.006);
    phase += kTwoPi * f / kSoundRate;
    const double body = ramp(t, 0.0008) * std::exp(-t / 0.016) * std::sin(phase);
    low1 += smoothing * (rng.between(-1, 1) - low1);
    low2 += smoothing * (low1 - low2);
    const double contact = ramp(t, 0.0004) * std::exp(-t / 0.0018) * low2 * 2.2;
    s[i] = body + contact;
  }
  return finish(std::move(s), 0.012);
}

std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& samples, int rate) {
  std::vector<std::uint8_t> out;
  out.reserve(44 + samples.size() * 2);  // the header and the samples, in one allocation
  auto put16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto put32 = [&out](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  auto tag = [&out](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF");
  put32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate) * 2);  // bytes per second
  put16(2);                                     // bytes per frame
  put16(16);                                    // bits per sample
  tag("data");
  put32(data_bytes);
  for (std::int16_t v : samples) put16(static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace skin
