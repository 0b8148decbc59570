#pragma once
// The game's background music: a small rule-based composer. Each track is a
// piece in one of a few dance and song styles, in a key and tempo of its own,
// built from eight-bar periods (a phrase ending on the dominant answered by one
// ending on the tonic) over diatonic progressions, arranged as a form of
// contrasting sections repeated with variations, with a short introduction and
// a slowing final cadence. The same track number always gives the same file.
#include <cstdint>
#include <vector>

namespace skin {

inline constexpr int kMusicTracks = 130;

// Track 1 to kMusicTracks as a format 1 Standard MIDI File.
std::vector<std::uint8_t> compose_track(int number);

}  // namespace skin
