#pragma once
// Writing an AVI file with libavformat: Microsoft Video 1 pictures in 16-bit
// colour ("CRAM", which Windows decodes with its own codec) and 16-bit PCM
// stereo sound, interleaved frame by frame.
#include <cstdint>
#include <functional>
#include <vector>

namespace skin {

struct AviVideo {
  int width;  // both divisible by 4: the codec works in 4 x 4 blocks
  int height;
  int fps;
  int frames;
  // A whole picture every so many frames, so that a player jumping back
  // decodes little; the pictures between only code what changed.
  int key_every;
  // Frame n in Cairo's 32-bit layout (0xAARRGGBB words), rows top first.
  std::function<std::vector<std::uint32_t>(int)> frame;
};

// Throws std::runtime_error when the codecs are missing or encoding fails.
std::vector<std::uint8_t> encode_avi(const AviVideo& video, const std::vector<std::int16_t>& stereo, int rate);

}  // namespace skin
