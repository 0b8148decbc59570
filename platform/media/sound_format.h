#pragma once
// A video's PCM sound converted into the mixer's format
// (AudioDevice::kFrequency, signed 16-bit native order, AudioDevice::kChannels).
#include <cstdint>
#include <vector>

namespace media {

struct PcmFormat {
  int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed, little-endian)
  int channels = 2;
  int rate = 44100;
};

// Throws DeviceError when the sound cannot be converted.
std::vector<std::uint8_t> toMixerFormat(std::vector<std::uint8_t> pcm, const PcmFormat& from);

}  // namespace media
