#pragma once
// How far the painted frame of each framed background reaches in from the
// picture's edges, in the picture's pixels. The skin draws the frames to these
// bands; the game keeps the bands at their thickness when a screen stretches
// and lays no control on them.
namespace skin::frames {

struct Band {
  int left, top, right, bottom;
};

// The level selection's wooden frame.
inline constexpr Band kLevelSelection{8, 8, 8, 8};
// The chalkboard's wooden frame, and the ledge under it.
inline constexpr Band kScores{8, 14, 8, 27};
// The options' gilt border.
inline constexpr Band kOptions{7, 7, 7, 7};

}  // namespace skin::frames
