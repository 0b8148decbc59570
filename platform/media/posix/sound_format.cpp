#include "platform/media/sound_format.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"

namespace media {

std::vector<std::uint8_t> toMixerFormat(std::vector<std::uint8_t> pcm, const PcmFormat& s) {
  if (s.bitsPerSample == 16 && s.channels == AudioDevice::kChannels && s.rate == AudioDevice::kFrequency &&
      SDL_BYTEORDER == SDL_LIL_ENDIAN)
    return pcm;
  // Anything else goes through SDL's converter.
  using Stream = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>;
  const Stream stream(SDL_NewAudioStream(s.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(s.channels),
                                         s.rate, AUDIO_S16SYS, AudioDevice::kChannels, AudioDevice::kFrequency),
                      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), pcm.data(), static_cast<int>(pcm.size())) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    throw DeviceError(std::string("the video's sound cannot be converted (") + SDL_GetError() + ")");
  std::vector<std::uint8_t> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
  const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(std::max(got, 0)));
  return out;
}

}  // namespace media
