#pragma once
// Any sound SDL reads (its audio format codes: AUDIO_U8, AUDIO_S16LSB,
// AUDIO_F32, ...) converted whole into the mixer's format.
#include <cstdint>
#include <vector>

namespace media {

// Throws DeviceError when SDL cannot convert it.
std::vector<std::uint8_t> convertForMixer(std::vector<std::uint8_t> pcm, std::uint16_t sdlFormat, int channels,
                                          int rate);

}  // namespace media
