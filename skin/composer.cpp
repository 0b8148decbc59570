#include "skin/composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "skin/harmony.h"
#include "skin/midi_file.h"
#include "skin/music_style.h"
#include "skin/rng.h"

namespace skin {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kSixteenth = kTicksPerQuarter / 4;

// The longest and shortest a piece may play, in seconds, and what the form aims at.
constexpr double kShortest = 70;
constexpr double kLongest = 170;

// Channels: the tune, the answering voice, the accompaniment, the bass, a held pad, drums.
enum Channel { kTune = 0, kCounter = 1, kChords = 2, kBass = 3, kPad = 4, kDrums = 9 };

using Rhythm = std::vector<int>;  // note lengths in sixteenths, summing to a bar

struct Metre {
  int bar;   // sixteenths per bar
  int beat;  // sixteenths per beat
  std::vector<Rhythm> rhythms;
};

Metre metre_of(const Style& style) {
  if (style.beat_value == 8)
    return {12, 6, {{4, 2, 4, 2}, {6, 6}, {4, 2, 6}, {2, 2, 2, 6}, {6, 4, 2}, {2, 2, 2, 4, 2}, {2, 2, 2, 2, 2, 2}}};
  if (style.beats == 2)
    return {8, 4, {{2, 2, 2, 2}, {2, 2, 4}, {4, 2, 2}, {1, 1, 2, 4}, {4, 4}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}}};
  if (style.beats == 3) {
    if (style.texture == Texture::mazurka)
      return {12, 4, {{3, 1, 4, 4}, {2, 2, 4, 4}, {3, 1, 8}, {4, 4, 4}, {2, 2, 8}, {1, 1, 2, 4, 4}}};
    return {12, 4, {{4, 4, 4}, {8, 4}, {6, 2, 4}, {4, 2, 2, 4}, {2, 2, 4, 4}, {4, 8}, {2, 2, 2, 2, 4}}};
  }
  return {16, 4, {{4, 4, 4, 4}, {6, 2, 4, 4}, {4, 4, 8}, {8, 4, 4}, {2, 2, 4, 4, 4}, {4, 2, 2, 8}, {3, 1, 4, 8},
                  {4, 4, 2, 2, 4}, {2, 2, 2, 2, 4, 4}, {12, 4}}};
}

int pick_index(Lcg& rng, std::size_t count) {
  return std::min(static_cast<int>(rng.next() * static_cast<double>(count)), static_cast<int>(count) - 1);
}

template <typename T>
const T& pick(Lcg& rng, const std::vector<T>& from) {
  return from[static_cast<std::size_t>(pick_index(rng, from.size()))];
}

// A bar's rhythm, favouring many short notes when `busy` is high and few long ones when it is low.
const Rhythm& pick_rhythm(Lcg& rng, const Metre& metre, double busy) {
  std::vector<double> weights;
  double total = 0;
  for (const Rhythm& r : metre.rhythms) total += weights.emplace_back(std::pow(static_cast<double>(r.size()), busy));
  double at = rng.next() * total;
  for (std::size_t i = 0; i < weights.size(); ++i)
    if ((at -= weights[i]) < 0) return metre.rhythms[i];
  return metre.rhythms.back();
}

// ---------------------------------------------------------------------------
// The tune.

struct Note {
  int at;      // sixteenths from the start of the period
  int len;     // sixteenths
  int degree;  // scale degree of the section's key
};

constexpr int kLowest = -3;   // the tune's range in degrees about its tonic
constexpr int kHighest = 9;

// The degree nearest `target` that belongs to the chord and lies in the tune's range.
int nearest_chord_tone(int target, int root) {
  for (int distance = 0;; ++distance)
    for (int d : {target - distance, target + distance})
      if (d >= kLowest && d <= kHighest && chord_tone(d, root)) return d;
}

int clamp_degree(int d) { return std::clamp(d, kLowest, kHighest); }

// One bar of melody continuing from `prev`: chord tones on the beats, steps
// between them, leaps turned back by a step, the line bending at the range's edges.
std::vector<Note> walk_bar(Lcg& rng, const Metre& metre, const Rhythm& rhythm, int bar_at, int root, int& prev,
                           int& dir) {
  std::vector<Note> out;
  int at = 0;
  int last_move = 0;
  if (rng.next() < 0.25) dir = -dir;
  for (int len : rhythm) {
    int d;
    if (at == 0) {
      d = nearest_chord_tone(prev + dir * (rng.next() < 0.6 ? 1 : 2), root);
      // A chord tone next to the last note is often the last note itself: move on instead, mostly.
      if (d == prev && rng.next() < 0.85) d = nearest_chord_tone(prev + 2 * dir, root);
    } else if (std::abs(last_move) >= 3) {
      d = prev - (last_move > 0 ? 1 : -1);  // a leap is answered by a step back
    } else if (at % metre.beat == 0 && rng.next() < 0.6) {
      d = nearest_chord_tone(prev + dir, root);
      if (d == prev && rng.next() < 0.85) d = nearest_chord_tone(prev + 2 * dir, root);
    } else {
      const double r = rng.next();
      d = prev + (r < 0.78 ? dir : r < 0.9 ? 2 * dir : 0);
    }
    if (d > kHighest || d < kLowest) {
      dir = -dir;
      d = clamp_degree(prev + dir);
    }
    last_move = d - prev;
    out.push_back({bar_at + at, len, d});
    prev = d;
    at += len;
  }
  return out;
}

// The same notes over other chords: beats that would clash move to the nearest
// chord tone, and the notes after them in that beat move along.
std::vector<Note> refit(const std::vector<Note>& notes, int shift_at, const Metre& metre, const std::array<int, 8>& chords) {
  std::vector<Note> out;
  int shift = 0;
  for (Note n : notes) {
    n.at += shift_at;
    const int root = chords[static_cast<std::size_t>(n.at / metre.bar)];
    if (n.at % metre.beat == 0) shift = chord_tone(n.degree, root) ? 0 : nearest_chord_tone(n.degree, root) - n.degree;
    n.degree = clamp_degree(n.degree + shift);
    out.push_back(n);
  }
  return out;
}

// A pickup from `from` that steps into `to`, the next phrase's first note,
// from the side that does not repeat `from`.
int pickup_degree(int from, int to) {
  const int p = from >= to ? to + 1 : to - 1;
  return p != from ? p : (from < to ? to + 1 : to - 1);
}

struct Period {
  std::array<int, 8> chords{};  // one chord root (scale degree) per bar
  std::vector<Note> tune;
};

// Eight bars: a basic idea, a contrasting idea that ends on the dominant, the
// basic idea again and a close on the tonic. `ends_piece` holds the last note
// for the whole bar; otherwise the last beat leads into the next period.
Period compose_period(Lcg& rng, const Metre& metre, const Style& style, bool minor, bool contrasting) {
  static const std::vector<std::array<int, 2>> kOpenMajor{{0, 3}, {0, 5}, {0, 0}, {0, 4}, {0, 1}};
  static const std::vector<std::array<int, 2>> kOpenMinor{{0, 3}, {0, 5}, {0, 6}, {0, 4}, {0, 0}};
  static const std::vector<std::array<int, 2>> kContrastMajor{{3, 0}, {5, 2}, {5, 3}, {3, 3}, {2, 5}, {3, 5}};
  static const std::vector<std::array<int, 2>> kContrastMinor{{2, 6}, {5, 2}, {3, 0}, {5, 3}, {6, 2}, {2, 5}};
  static const std::vector<int> kBeforeHalfMajor{3, 1, 0, 5};
  static const std::vector<int> kBeforeHalfMinor{3, 5, 0, 6};
  const auto& open = pick(rng, contrasting ? (minor ? kContrastMinor : kContrastMajor) : (minor ? kOpenMinor : kOpenMajor));
  int before_half = pick(rng, minor ? kBeforeHalfMinor : kBeforeHalfMajor);
  if (before_half == open[1]) before_half = minor ? 3 : 1;
  Period p;
  p.chords = {open[0], open[1], before_half, 4, open[0], open[1], 4, 0};

  const Rhythm& idea1 = pick_rhythm(rng, metre, style.busy);
  const Rhythm& idea2 = pick_rhythm(rng, metre, style.busy);
  const Rhythm& contrast = pick_rhythm(rng, metre, style.busy);
  const Rhythm& approach = pick_rhythm(rng, metre, style.busy);
  const Rhythm held{metre.bar};
  const Rhythm lead_in{metre.bar - metre.beat, metre.beat};

  int prev = pick(rng, std::vector<int>{0, 2, 4, 4, 7});
  if (!chord_tone(prev, p.chords[0])) prev = nearest_chord_tone(prev, p.chords[0]);
  const int first = prev;
  int dir = rng.next() < 0.7 ? 1 : -1;
  const auto append = [&p](const std::vector<Note>& notes) { p.tune.insert(p.tune.end(), notes.begin(), notes.end()); };

  // Bars 1-2: the idea, starting on its first note.
  std::vector<Note> idea{{0, idea1[0], first}};
  prev = first;
  {
    std::vector<Note> bar1 = walk_bar(rng, metre, idea1, 0, p.chords[0], prev, dir);
    idea.insert(idea.end(), bar1.begin() + 1, bar1.end());
    const std::vector<Note> bar2 = walk_bar(rng, metre, idea2, metre.bar, p.chords[1], prev, dir);
    idea.insert(idea.end(), bar2.begin(), bar2.end());
  }
  append(idea);
  // Bar 3 climbs, bar 4 rests on the dominant and leads back to the idea.
  dir = prev < 5 ? 1 : -1;
  append(walk_bar(rng, metre, contrast, 2 * metre.bar, p.chords[2], prev, dir));
  const int half = nearest_chord_tone(prev, 4);
  p.tune.push_back({3 * metre.bar, lead_in[0], half});
  p.tune.push_back({3 * metre.bar + lead_in[0], lead_in[1], clamp_degree(pickup_degree(half, first))});
  // Bars 5-6: the idea again; bar 7 falls towards the tonic; bar 8 closes.
  append(refit(idea, 4 * metre.bar, metre, p.chords));
  prev = p.tune.back().degree;
  dir = prev > 2 ? -1 : 1;
  std::vector<Note> seventh = walk_bar(rng, metre, approach, 6 * metre.bar, 4, prev, dir);
  // The dominant's note next to the tonic, so the close resolves by a step.
  const int leading = std::abs(prev - 1) <= std::abs(prev - 6) ? 1 : 6;
  seventh.back().degree = leading;
  append(seventh);
  const int tonic = leading == 6 ? 7 : 0;
  p.tune.push_back({7 * metre.bar, lead_in[0], tonic});
  p.tune.push_back({7 * metre.bar + lead_in[0], lead_in[1], clamp_degree(pickup_degree(tonic, first))});
  return p;
}

// The tune of a repeat: long notes that step a third are filled with a passing note.
std::vector<Note> ornamented(const std::vector<Note>& tune) {
  std::vector<Note> out;
  for (std::size_t i = 0; i < tune.size(); ++i) {
    const Note& n = tune[i];
    const bool next_third = i + 1 < tune.size() && std::abs(tune[i + 1].degree - n.degree) == 2;
    if (n.len >= 4 && n.len % 2 == 0 && next_third && n.at % n.len == 0) {
      out.push_back({n.at, n.len / 2, n.degree});
      out.push_back({n.at + n.len / 2, n.len / 2, (n.degree + tune[i + 1].degree) / 2});
    } else {
      out.push_back(n);
    }
  }
  return out;
}

// A second voice below the tune: a third under it, or the next chord tone
// below where a third would clash on a beat.
int counter_degree(int degree, int root, bool on_beat) {
  if (!on_beat || chord_tone(degree - 2, root)) return degree - 2;
  for (int d = degree - 3; d > degree - 7; --d)
    if (chord_tone(d, root)) return d;
  return degree - 2;
}

// ---------------------------------------------------------------------------
// The band.

struct Section {
  char name;
  Key key;
  int tonic_pitch;  // MIDI pitch of the tune's tonic
  Period period;
};

// Close-position triads from the chord's tones in [lo, hi], the one nearest the previous.
std::array<int, 3> voice_chord(const Key& key, int tonic_pitch, int root, const std::array<int, 3>& prev, int lo,
                               int hi) {
  std::vector<int> tones;
  for (int d = root - 21; d <= root + 21; ++d)
    if (chord_tone(d, root)) {
      const int pitch = key.pitch(tonic_pitch, d, root);
      if (pitch >= lo && pitch <= hi) tones.push_back(pitch);
    }
  std::sort(tones.begin(), tones.end());
  std::array<int, 3> best{};
  int best_cost = 1 << 30;
  for (std::size_t i = 0; i + 2 < tones.size(); ++i) {
    const std::array<int, 3> v{tones[i], tones[i + 1], tones[i + 2]};
    int cost = 0;
    for (std::size_t k = 0; k < 3; ++k) cost += std::abs(v[k] - prev[k]);
    if (cost < best_cost) {
      best_cost = cost;
      best = v;
    }
  }
  return best;
}

int place(int pitch, int lo) {
  while (pitch < lo) pitch += 12;
  while (pitch >= lo + 12) pitch -= 12;
  return pitch;
}

// Instruments whose natural range lies an octave below the tune's usual one.
int register_shift(int program) {
  switch (program) {
    case 42: case 57: case 70: case 58: return -12;
    case 72: case 10: case 8: case 13: return 12;
    default: return 0;
  }
}

class Arranger {
 public:
  Arranger(const Style& style, const Metre& metre, Lcg& rng)
      : style_(style), metre_(metre), rng_(rng) {}

  MidiTrack tune{"Tune"}, counter{"Second voice"}, chords{"Accompaniment"}, bass{"Bass"}, pad{"Pad"}, drums{"Drums"};

  std::uint32_t bar_ticks() const { return static_cast<std::uint32_t>(metre_.bar * kSixteenth); }

  int velocity(int base, int at_in_bar) {
    const int accent = at_in_bar == 0 ? 8 : at_in_bar % metre_.beat == 0 ? 3 : 0;
    const int v = static_cast<int>(std::lround((base + accent + rng_.between(-4, 4)) * style_.loudness));
    return std::clamp(v, 20, 120);
  }

  void tune_notes(MidiTrack& track, int channel, const Section& s, const std::vector<Note>& notes, std::uint32_t start,
                  int base_velocity, int program, bool as_counter) {
    const int tonic = s.tonic_pitch + register_shift(program);
    for (const Note& n : notes) {
      const int root = s.period.chords[static_cast<std::size_t>(n.at / metre_.bar)];
      const int degree = as_counter ? counter_degree(n.degree, root, n.at % metre_.beat == 0) : n.degree;
      const double written = n.len * kSixteenth;
      const double sounding = n.len <= 4 ? written * style_.legato : written * std::max(style_.legato, 0.9);
      track.note(start + static_cast<std::uint32_t>(n.at * kSixteenth), static_cast<std::uint32_t>(std::max(60.0, sounding)),
                 channel, s.key.pitch(tonic, degree, root), velocity(base_velocity, n.at % metre_.bar));
    }
  }

  // One bar of accompaniment, bass, pad and drums for the chord on `root`.
  void bar(const Section& s, int root, std::uint32_t start, bool same_as_before, bool last_of_period, bool final) {
    voicing_ = voice_chord(s.key, s.tonic_pitch, root, voicing_, 48, 67);
    const int bass_root = place(s.key.pitch(s.tonic_pitch, root, root), bass_lo_);
    const int bass_fifth = place(s.key.pitch(s.tonic_pitch, root + 4, root), bass_lo_);
    const std::uint32_t beat = static_cast<std::uint32_t>(metre_.beat * kSixteenth);
    const std::uint32_t bar_len = bar_ticks();
    const std::uint32_t six = kSixteenth;
    const auto chord = [&](std::uint32_t at, std::uint32_t len, int vel) {
      for (int p : voicing_) chords.note(start + at, len, kChords, p, velocity(vel, static_cast<int>(at / six)));
    };
    const auto low = [&](std::uint32_t at, std::uint32_t len, int pitch, int vel) {
      bass.note(start + at, len, kBass, pitch, velocity(vel, static_cast<int>(at / six)));
    };
    if (style_.pad >= 0) {
      for (int p : voicing_) pad.note(start, bar_len - 10, kPad, p - 12, velocity(40, 1));
    }
    if (final) {
      chord(0, bar_len * 2, 58);
      low(0, bar_len * 2, bass_root, 78);
      if (style_.drums != Drums::none) drums.note(start, six, kDrums, 36, velocity(50, 0));
      return;
    }
    const int first_bass = same_as_before && alternate_ ? bass_fifth : bass_root;
    alternate_ = !alternate_;
    switch (style_.texture) {
      case Texture::waltz:
        low(0, beat - 20, first_bass, 74);
        chord(beat, beat / 2, 52);
        chord(2 * beat, beat / 2, 48);
        break;
      case Texture::mazurka:
        low(0, beat - 20, first_bass, 72);
        chord(beat, beat - 40, 62);
        chord(2 * beat, beat / 2, 48);
        break;
      case Texture::polka:
        low(0, 2 * six, bass_root, 78);
        chord(2 * six, six + 40, 52);
        low(4 * six, 2 * six, bass_fifth, 72);
        chord(6 * six, six + 40, 50);
        break;
      case Texture::march:
        low(0, beat - 30, bass_root, 78);
        chord(beat, beat / 2, 55);
        low(2 * beat, beat - 30, bass_fifth, 74);
        chord(3 * beat, beat / 2, 52);
        break;
      case Texture::arpeggio:
      case Texture::pad:
      case Texture::alberti: {
        const std::array<int, 4> tones{voicing_[0], voicing_[1], voicing_[2], voicing_[0] + 12};
        std::vector<int> order;
        const bool slow = style_.texture == Texture::pad;
        if (style_.texture == Texture::alberti)
          order = metre_.bar == 12 ? std::vector<int>{0, 2, 1, 2, 0, 2} : std::vector<int>{0, 2, 1, 2, 0, 2, 1, 2};
        else if (slow)
          order = {0, 1, 2, 3};
        else if (metre_.bar == 12)
          order = {0, 1, 2, 3, 2, 1};
        else
          order = {0, 2, 1, 2, 3, 2, 1, 2};
        const std::uint32_t step = bar_len / static_cast<std::uint32_t>(order.size());
        const std::uint32_t ring = style_.texture == Texture::alberti ? step - 20 : step * 2;
        for (std::size_t i = 0; i < order.size(); ++i)
          chords.note(start + static_cast<std::uint32_t>(i) * step, std::min(ring, bar_len - static_cast<std::uint32_t>(i) * step), kChords, tones[static_cast<std::size_t>(order[i])],
                      velocity(i == 0 ? 50 : 42, static_cast<int>(i * step / six)));
        if (metre_.bar == 12 && metre_.beat == 6 && style_.tempo_lo > 120) {
          low(0, beat - 30, bass_root, 72);
          low(beat, beat - 30, bass_fifth, 66);
        } else if (style_.texture == Texture::alberti) {
          low(0, 2 * beat - 30, first_bass, 66);
        } else {
          low(0, bar_len - 30, bass_root, 68);
        }
        break;
      }
      case Texture::strum: {
        const std::array<std::pair<int, int>, 4> hits{{{0, 3}, {6, 2}, {8, 4}, {14, 2}}};
        for (auto [at, len] : hits)
          for (std::size_t k = 0; k < 3; ++k)
            chords.note(start + static_cast<std::uint32_t>(at) * six + 12 * static_cast<std::uint32_t>(k),
                        static_cast<std::uint32_t>(len) * six - 12 * static_cast<std::uint32_t>(k), kChords, voicing_[k], velocity(at == 0 ? 56 : 48, at));
        low(0, 6 * six, bass_root, 76);
        low(8 * six, 6 * six, bass_fifth, 70);
        break;
      }
    }
    drum_bar(start, last_of_period);
  }

  // One bar of the style's drum pattern; a march rolls into the end of a phrase.
  void drum_bar(std::uint32_t start, bool fill) {
    struct Hit {
      int at;  // sixteenths into the bar
      int drum;
      int velocity;
    };
    // General MIDI drums: 36 bass drum, 37 side stick, 38 snare, 42 closed hi-hat, 51 ride.
    static const std::vector<Hit> kMarch{{0, 36, 64}, {4, 38, 46}, {8, 36, 58}, {12, 38, 46}};
    static const std::vector<Hit> kMarchRoll{{13, 38, 40}, {14, 38, 40}, {15, 38, 40}};
    static const std::vector<Hit> kPolka{{0, 36, 60}, {2, 42, 40}, {4, 36, 54}, {6, 42, 40}};
    static const std::vector<Hit> kLight{{0, 36, 52}, {8, 36, 48}, {4, 37, 40}, {12, 37, 40}, {0, 42, 34},
                                         {2, 42, 26},  {4, 42, 34}, {6, 42, 26},  {8, 42, 34},  {10, 42, 26},
                                         {12, 42, 34}, {14, 42, 26}};
    static const std::vector<Hit> kBrush{{0, 36, 40}, {0, 51, 30}, {4, 51, 30}, {8, 51, 30},
                                         {12, 51, 30}, {4, 37, 34}, {12, 37, 34}};
    std::vector<const std::vector<Hit>*> parts;
    switch (style_.drums) {
      case Drums::none: break;
      case Drums::march: parts = fill ? std::vector{&kMarch, &kMarchRoll} : std::vector{&kMarch}; break;
      case Drums::polka: parts = {&kPolka}; break;
      case Drums::light: parts = {&kLight}; break;
      case Drums::brush: parts = {&kBrush}; break;
    }
    for (const auto* part : parts)
      for (const Hit& h : *part)
        drums.note(start + static_cast<std::uint32_t>(h.at * kSixteenth), kSixteenth, kDrums, h.drum,
                   velocity(h.velocity, h.at));
  }

  int bass_lo_ = 36;

 private:
  const Style& style_;
  const Metre& metre_;
  Lcg& rng_;
  std::array<int, 3> voicing_{55, 60, 64};
  bool alternate_ = false;
};

const char* const kPitchNames[12] = {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

int sharps_of(const Key& key) {
  static constexpr std::array<int, 12> kMajorSharps{0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
  return kMajorSharps[static_cast<std::size_t>((key.tonic + (key.minor ? 3 : 0)) % 12)];
}

// The tune's tonic from middle C to the B above, so it sings above the accompaniment.
int tonic_pitch_of(int pitch_class) { return 60 + pitch_class; }

}  // namespace

std::vector<std::uint8_t> compose_track(int number) {
  if (number < 1 || number > kMusicTracks) throw std::out_of_range("no such music track");
  Lcg rng(static_cast<std::uint32_t>(number) * 7919u + 17u);
  const auto& styles = music_styles();
  const Style& style = styles[static_cast<std::size_t>(number - 1) % styles.size()];
  const Metre metre = metre_of(style);
  // Keys walk round the circle of fifths with the track number, so neighbours differ.
  const Key home{(number * 7 + (number / 10) * 5) % 12, rng.next() < style.minor_chance};
  const double tempo = std::round(rng.between(style.tempo_lo, style.tempo_hi));

  // The sections: A and its contrast B, and for long forms a trio C in a related key.
  static const std::vector<std::string> kForms{"AABA", "ABAB", "AABBA", "ABACA", "AABBCCA", "ABCA"};
  const std::string& form = pick(rng, kForms);
  const double bar_seconds = metre.bar / 4.0 * 60.0 / tempo;
  const double period_seconds = 8 * bar_seconds;
  const int intro_bars = metre.bar <= 8 ? 4 : 2;
  const double target = rng.between(95, 150);
  int count = static_cast<int>(std::lround((target - (intro_bars + 2) * bar_seconds) / period_seconds));
  count = std::max(count, static_cast<int>(std::ceil((kShortest - (intro_bars + 2) * bar_seconds) / period_seconds)));
  while ((count * 8 + intro_bars + 2) * bar_seconds > kLongest) --count;
  std::string order;
  while (static_cast<int>(order.size()) < count) order += form;
  order.resize(static_cast<std::size_t>(count));
  order.back() = 'A';

  const Key trio{(home.tonic + (home.minor ? 3 : 5)) % 12, false};
  const Section a{'A', home, tonic_pitch_of(home.tonic), compose_period(rng, metre, style, home.minor, false)};
  const Section b{'B', home, tonic_pitch_of(home.tonic), compose_period(rng, metre, style, home.minor, true)};
  const Section c{'C', trio, tonic_pitch_of(trio.tonic), compose_period(rng, metre, style, trio.minor, false)};

  const auto lead_index = static_cast<std::size_t>(pick_index(rng, style.melody.size()));
  const int lead = style.melody[lead_index];
  int answer = pick(rng, style.second);
  if (answer == lead) answer = style.second[(static_cast<std::size_t>(pick_index(rng, style.second.size())) + 1) % style.second.size()];
  const int accompaniment = pick(rng, style.chords);
  const int bass_program = pick(rng, style.bass);

  Arranger band(style, metre, rng);
  if (bass_program == 58) band.bass_lo_ = 33;
  if (bass_program == 42 || bass_program == 70) band.bass_lo_ = 40;
  MidiTrack conductor(std::string(style.name) + " in " + kPitchNames[home.tonic] + (home.minor ? " minor" : " major"));
  conductor.time_signature(0, style.beats, style.beat_value);
  conductor.key_signature(0, sharps_of(home), home.minor);
  conductor.tempo(0, tempo);

  // Sound set-up: programs, volume, pan, reverb.
  const auto setup = [](MidiTrack& t, int channel, int program, int volume, int pan, int reverb) {
    if (program >= 0) t.program(0, channel, program);
    t.control(0, channel, 7, volume);
    t.control(0, channel, 10, pan);
    t.control(0, channel, 91, reverb);
  };
  setup(band.tune, kTune, lead, 110, 64, 50);
  setup(band.counter, kCounter, answer, 92, 80, 55);
  setup(band.chords, kChords, accompaniment, 96, 46, 45);
  setup(band.bass, kBass, bass_program, 108, 64, 30);
  if (style.pad >= 0) setup(band.pad, kPad, style.pad, 70, 90, 70);
  if (style.drums != Drums::none) setup(band.drums, kDrums, -1, 80, 64, 35);

  const std::uint32_t bar = band.bar_ticks();
  std::uint32_t now = 0;
  // Introduction: the band alone, tonic then dominant.
  for (int i = 0; i < intro_bars; ++i) {
    band.bar(a, i < intro_bars / 2 ? 0 : 4, now, i % (intro_bars / 2) != 0, i == intro_bars - 1, false);
    now += bar;
  }

  std::array<int, 3> seen{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Section& s = order[i] == 'A' ? a : order[i] == 'B' ? b : c;
    const int repeat = seen[static_cast<std::size_t>(s.name - 'A')]++;
    const bool last = i + 1 == order.size();
    // A repeat is played ornamented, and later ones with the second voice.
    const std::vector<Note> tune = repeat % 2 == 1 ? ornamented(s.period.tune) : s.period.tune;
    std::vector<Note> melody = tune;
    if (last) {  // the close is held instead of leading on
      melody.pop_back();
      melody.back().len = 3 * metre.bar;
    }
    const bool contrast = s.name != 'A';
    // Each time round the form the tune passes to another of the style's instruments.
    const std::size_t round = i / form.size();
    const int lead_now = round == 0 ? lead : style.melody[(lead_index + round) % style.melody.size()];
    const int tune_program = contrast ? answer : lead_now;
    const int counter_program = contrast ? lead_now : answer;
    band.tune.program(now, kTune, tune_program);
    band.counter.program(now, kCounter, counter_program);
    band.tune_notes(band.tune, kTune, s, melody, now, contrast ? 84 : 90, tune_program, false);
    if (repeat >= 1 || (contrast && repeat == 0 && i > 2))
      band.tune_notes(band.counter, kCounter, s, melody, now, 62, counter_program, true);
    for (int b = 0; b < 8; ++b) {
      const auto idx = static_cast<std::size_t>(b);
      const bool same = b > 0 && s.period.chords[idx] == s.period.chords[idx - 1];
      band.bar(s, s.period.chords[idx], now, same, b == 7 || b == 3, false);
      now += bar;
    }
    if (last) {
      // Slowing into the last chord, which is held.
      conductor.tempo(now - 3 * bar, tempo * 0.96);
      conductor.tempo(now - 2 * bar, tempo * 0.9);
      conductor.tempo(now - bar, tempo * 0.8);
      band.bar(s, 0, now, false, false, true);
      now += 2 * bar;
    }
  }

  std::vector<MidiTrack> tracks;
  tracks.push_back(std::move(conductor));
  for (MidiTrack* t : {&band.tune, &band.counter, &band.chords, &band.bass, &band.pad, &band.drums})
    if (t->last_tick() > 0) tracks.push_back(std::move(*t));
  // The file ends half a bar after the final chord dies away.
  tracks.front().tempo(now + bar / 2, tempo * 0.8);
  return encode_smf(kTicksPerQuarter, tracks);
}

}  // namespace skin
