// The intro's sound track: a soft string-like chord swelling out of silence
// while the day breaks, moving I - IV - V - I, and a bell tune over it that
// rings in the gallows and settles on the tonic as the game's name appears.
#include <algorithm>
#include <array>
#include <cmath>

#include "skin/intro.h"

namespace skin {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kSeconds = static_cast<double>(kIntroFrames) / kIntroFps;

double hertz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double smooth(double from, double to, double t) {
  const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

struct Chord {
  double from, to;
  std::array<int, 4> notes;
};

// D major: I, IV, V, I.
constexpr std::array<Chord, 4> kChords{{
    {0.0, 2.9, {50, 57, 62, 66}},
    {2.7, 4.1, {50, 55, 62, 67}},
    {3.9, 5.3, {45, 57, 61, 64}},
    {5.1, kSeconds, {38, 57, 62, 66}},
}};

struct Bell {
  double at;
  int note;
};

constexpr std::array<Bell, 9> kTune{{
    {1.9, 78}, {2.3, 81}, {2.7, 79}, {3.1, 83}, {3.5, 81},
    {4.1, 76}, {4.5, 79}, {4.9, 73}, {5.4, 74},
}};

}  // namespace

std::vector<std::int16_t> intro_sound() {
  const std::size_t frames = static_cast<std::size_t>(kSeconds * kIntroRate);
  std::vector<double> left(frames), right(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kIntroRate;
    double l = 0, r = 0;
    // The pad: each chord cross-fades into the next; two slightly detuned
    // voices per note give the body of a string section.
    for (const Chord& c : kChords) {
      const double level = smooth(c.from, c.from + 0.5, t) * (1 - smooth(c.to - 0.2, c.to + 0.3, t));
      if (level <= 0) continue;
      for (std::size_t k = 0; k < c.notes.size(); ++k) {
        const double f = hertz(c.notes[k]);
        const double a = std::sin(kTwoPi * f * 1.0015 * t) + 0.35 * std::sin(kTwoPi * 2 * f * t) +
                         0.12 * std::sin(kTwoPi * 3 * f * 0.999 * t);
        const double b = std::sin(kTwoPi * f * 0.9985 * t + 1.3) + 0.35 * std::sin(kTwoPi * 2 * f * t + 0.4);
        const double pan = 0.3 + 0.4 * static_cast<double>(k) / 3;
        l += level * 0.05 * (a * (1 - pan) + b * pan);
        r += level * 0.05 * (a * pan + b * (1 - pan));
      }
    }
    // The bells: inharmonic partials that die away, the upper ones first.
    for (const Bell& b : kTune) {
      const double dt = t - b.at;
      if (dt < 0 || dt > 2.5) continue;
      const double f = hertz(b.note);
      const double attack = std::min(1.0, dt / 0.003);
      const double v = attack * (std::exp(-dt / 0.9) * std::sin(kTwoPi * f * dt) +
                                 0.4 * std::exp(-dt / 0.35) * std::sin(kTwoPi * f * 2.76 * dt) +
                                 0.15 * std::exp(-dt / 0.15) * std::sin(kTwoPi * f * 5.4 * dt));
      const double pan = b.note % 2 ? 0.4 : 0.6;
      l += 0.16 * v * (1 - pan);
      r += 0.16 * v * pan;
    }
    // In from silence, out to silence.
    const double fade = smooth(0, 1.5, t) * (1 - smooth(kSeconds - 1.6, kSeconds - 0.05, t));
    left[i] = l * fade;
    right[i] = r * fade;
  }
  double peak = 1e-9;
  for (std::size_t i = 0; i < frames; ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  // About -4 dBFS at the loudest moment: clear, never clipped.
  const double scale = 0.63 * 32767 / peak;
  std::vector<std::int16_t> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    out[2 * i] = static_cast<std::int16_t>(std::lround(left[i] * scale));
    out[2 * i + 1] = static_cast<std::int16_t>(std::lround(right[i] * scale));
  }
  return out;
}

}  // namespace skin
