/*
 * Brings PCM sound into the mixer's sample format, channels and rate with one SDL conversion;
 * toMixerFormat picks SDL's name for a video's samples, leaves the work to convertForMixer and
 * words a failure as the video's.
 */
#include "platform/media/sound_format.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"
#include "platform/media/posix/sdl_sound_format.h"

namespace media {

std::vector<std::uint8_t> convertForMixer(std::vector<std::uint8_t> pcm, std::uint16_t format, int channels, int rate) {
  if (format == AUDIO_S16SYS && channels == AudioDevice::kChannels && rate == AudioDevice::kFrequency) return pcm;
  // Converted whole, as the mixer converts what it loads, so that the length
  // comes out as the file's.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, AudioDevice::kChannels,
                        AudioDevice::kFrequency) < 0)
    throw DeviceError(std::string("the sound cannot be converted (") + SDL_GetError() + ")");
  // SDL converts in place, and a stage in between can be longer than the result, so the buffer
  // holds len_mult times the input.
  std::vector<std::uint8_t> out(pcm.size() * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy(pcm.begin(), pcm.end(), out.begin());
  cvt.buf = out.data();
  cvt.len = static_cast<int>(pcm.size());
  if (SDL_ConvertAudio(&cvt) != 0)
    throw DeviceError(std::string("the sound cannot be converted (") + SDL_GetError() + ")");
  // Cuts off the working space: len_cvt counts the bytes the conversion produced.
  out.resize(static_cast<std::size_t>(cvt.len_cvt));
  return out;
}

std::vector<std::uint8_t> toMixerFormat(std::vector<std::uint8_t> pcm, const PcmFormat& from) {
  try {
    // A sample size other than 8 is taken as 16-bit, so callers must rule out the rest.
    return convertForMixer(std::move(pcm), from.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, from.channels, from.rate);
  } catch (const DeviceError&) {
    throw DeviceError(std::string("the video's sound cannot be converted (") + SDL_GetError() + ")");
  }
}

}  // namespace media
