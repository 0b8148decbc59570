#pragma once
// The kinds of piece the composer writes: metre, tempo range, how the band
// accompanies, which instruments may play, and how busy the tune is.
#include <string_view>
#include <vector>

namespace skin {

// The accompaniment figure under the tune, bar by bar.
enum class Texture {
  waltz,      // bass on one, short chords on two and three
  mazurka,    // bass on one, the chord leaning on beat two
  polka,      // bass and off-beat chords, alternating root and fifth
  march,      // bass on one and three, chords on two and four
  arpeggio,   // broken chords in even notes over a held bass
  pad,        // sustained chords with a slow broken chord above
  strum,      // syncopated strummed chords, walking between root and fifth
  alberti,    // lower, upper, middle, upper in quick notes, as a keyboard would
};

enum class Drums { none, march, polka, light, brush };

struct Style {
  std::string_view name;
  int beats;        // time signature numerator
  int beat_value;   // and denominator
  double tempo_lo;  // quarter notes per minute
  double tempo_hi;
  Texture texture;
  Drums drums;
  double minor_chance;
  double busy;      // preference for bars of many notes (negative: few, long notes)
  double legato;    // how much of a tune note's written length sounds
  double loudness;  // velocity scale, 1 = normal
  std::vector<int> melody;   // General MIDI programs for the tune
  std::vector<int> second;   // for the answering voice and contrasting sections
  std::vector<int> chords;   // for the accompaniment
  std::vector<int> bass;
  int pad = -1;              // a sustained string or pad layer under everything, if any
};

const std::vector<Style>& music_styles();

}  // namespace skin
