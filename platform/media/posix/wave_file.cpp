/*
 * Loads a wave file whole through SDL and returns its samples, shared and read-only, in the
 * mixer's format.
 */
#include "platform/media/wave_file.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/device_error.h"
#include "platform/media/posix/sdl_sound_format.h"

namespace media {

EffectsOutput::Samples readWaveFile(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length))
    throw DeviceError(std::string("the sound cannot be read (") + SDL_GetError() + ")");
  // Copied out first, so that SDL's buffer is already freed if convertForMixer throws.
  std::vector<std::uint8_t> pcm(bytes, bytes + length);
  SDL_FreeWAV(bytes);
  return std::make_shared<const std::vector<std::uint8_t>>(
      convertForMixer(std::move(pcm), format.format, format.channels, format.freq));
}

}  // namespace media
