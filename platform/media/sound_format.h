#pragma once
// Sound converted to the one format every output plays: AudioDevice's
// frequency and channels, 16-bit native samples.
#include <cstdint>
#include <vector>

namespace media {

// `format` is an SDL audio format (AUDIO_U8, AUDIO_S16LSB, ...). Throws
// DeviceError when SDL cannot convert it.
std::vector<std::uint8_t> toDeviceFormat(std::vector<std::uint8_t> pcm, std::uint16_t format, int channels, int rate);

}  // namespace media
