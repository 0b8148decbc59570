#pragma once
// Keys, scale degrees and diatonic chords for the composer. Pitches of the tune
// are scale degrees (0 = tonic, 7 = the octave above, negative below) until they
// are placed in a key.
#include <array>

namespace skin {

struct Key {
  int tonic;   // pitch class, 0 = C
  bool minor;  // natural minor, with the leading tone raised over the dominant

  // The MIDI pitch of `degree` above `tonic_pitch`, sounding over the chord on `chord_root`.
  int pitch(int tonic_pitch, int degree, int chord_root) const {
    static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int step = degree - 7 * octave;
    int semis = (minor ? kMinor : kMajor)[static_cast<std::size_t>(step)];
    if (minor && step == 6 && chord_root % 7 == 4) ++semis;  // leading tone under V
    return tonic_pitch + 12 * octave + semis;
  }
};

inline int mod7(int d) { return ((d % 7) + 7) % 7; }

// Whether the degree belongs to the triad on `root` (root, third, fifth).
inline bool chord_tone(int degree, int root) {
  const int interval = mod7(degree - root);
  return interval == 0 || interval == 2 || interval == 4;
}

}  // namespace skin
