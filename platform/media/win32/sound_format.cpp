/*
 * Converts PCM of other rates, widths and channel counts into the interleaved 16-bit samples of
 * the effects' output. toMixerFormat works out how many frames the sound has at the output's rate,
 * then picks one source frame for each and takes its samples through sampleAt. Nothing is blended
 * between frames.
 */
#include "platform/media/sound_format.h"

#include <algorithm>
#include <cstddef>

#include "platform/media/audio_device.h"

namespace media {
namespace {

int sampleAt(const std::vector<std::uint8_t>& pcm, std::size_t index, int bits) {
  // Unsigned 8-bit sound rests at 128: 128 gives 0, 0 gives -32768 and 255 gives 32512.
  if (bits == 8) return (static_cast<int>(pcm[index]) - 128) * 256;
  const auto lo = pcm[index * 2], hi = pcm[index * 2 + 1];
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace

// The nearest sample for each output frame; the first channel stands in for
// missing ones. Windows is little-endian, as the mixer format asks.
std::vector<std::uint8_t> toMixerFormat(std::vector<std::uint8_t> pcm, const PcmFormat& s) {
  if (s.bitsPerSample == 16 && s.channels == AudioDevice::kChannels && s.rate == AudioDevice::kFrequency) return pcm;
  const std::size_t bytesPerFrame = static_cast<std::size_t>(s.bitsPerSample / 8 * s.channels);
  const std::size_t frames = pcm.size() / bytesPerFrame;
  const std::size_t outFrames = frames * AudioDevice::kFrequency / static_cast<std::size_t>(s.rate);
  std::vector<std::uint8_t> out(outFrames * AudioDevice::kChannels * 2);
  for (std::size_t f = 0; f < outFrames; ++f) {
    // Without a whole source frame there are no output frames, so frames - 1 never wraps. From
    // 22050 to 44100 Hz, output frame 5 reads source frame 2.
    const std::size_t from = std::min(frames - 1, f * static_cast<std::size_t>(s.rate) / AudioDevice::kFrequency);
    for (int c = 0; c < AudioDevice::kChannels; ++c) {
      const int channel = c < s.channels ? c : 0;
      const int v = sampleAt(pcm, from * s.channels + channel, s.bitsPerSample);
      const std::size_t at = (f * AudioDevice::kChannels + c) * 2;
      out[at] = static_cast<std::uint8_t>(v & 0xFF);
      out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
  }
  return out;
}

}  // namespace media
