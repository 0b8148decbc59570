#pragma once
// The intro video shown over the main window at start: the menu's landscape
// coming out of the dawn, the gallows rising on the hill and the game's name
// settling over the sky, ending on the menu's own picture; with a short
// sound track of a swelling chord and a bell tune.
#include <cstdint>
#include <memory>
#include <vector>

namespace skin {

// The client area's size, rounded to the codec's 4 x 4 blocks.
inline constexpr int kIntroWidth = 556;
inline constexpr int kIntroHeight = 392;
// The motion is slow (a sun climbing, clouds drifting, fades), so 15 frames
// a second run smoothly; the sound has nothing above 6 kHz, so half the
// mixer's rate loses nothing of it.
inline constexpr int kIntroFps = 15;
inline constexpr int kIntroFrames = 8 * kIntroFps;
inline constexpr int kIntroRate = 22050;

// The frames in Cairo's native 32-bit layout (0xAARRGGBB words, opaque), rows top first.
class IntroFrames {
 public:
  IntroFrames();
  ~IntroFrames();
  IntroFrames(const IntroFrames&) = delete;
  IntroFrames& operator=(const IntroFrames&) = delete;
  std::vector<std::uint32_t> frame(int index) const;

 private:
  struct Layers;
  std::vector<std::uint32_t> compose(double t) const;
  std::unique_ptr<Layers> layers_;
};

// Stereo, interleaved, 16-bit, kIntroRate, as long as the frames.
std::vector<std::int16_t> intro_sound();

// The whole AVI file: Microsoft Video 1 pictures and PCM sound.
std::vector<std::uint8_t> intro_avi();

}  // namespace skin
