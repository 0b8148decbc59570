// Our own reader of WAV files: uncompressed PCM (8-bit unsigned or 16-bit
// signed), as the game's sounds are, converted by toMixerFormat.
#include "platform/media/wave_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/media/device_error.h"
#include "platform/media/sound_format.h"

namespace media {
namespace {

std::uint32_t le32(const char* p) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Two little-endian bytes as a value from 0 to 65535, never negative.
int le16(const char* p) { return static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8; }

// Never returns, so readWaveFile can end with it and needs no return value there.
[[noreturn]] void unreadable(const std::string& why) { throw DeviceError("the sound cannot be read (" + why + ")"); }

}  // namespace

EffectsOutput::Samples readWaveFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) unreadable("the file cannot be opened");
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    unreadable("not a WAVE file");
  PcmFormat format;
  bool formatRead = false;
  char chunk[8];
  while (in.read(chunk, 8)) {
    const std::uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      char f[16];
      if (!in.read(f, 16)) break;
      // Format tag 1 is plain PCM; every other tag is refused, even one whose samples might be PCM
      // inside.
      if (le16(f) != 1) unreadable("not uncompressed PCM");
      format.channels = le16(f + 2);
      format.rate = static_cast<int>(le32(f + 4));
      format.bitsPerSample = le16(f + 14);
      // toMixerFormat divides by the frame size and the rate, so neither may be zero. A rate too
      // large for int turns negative and is refused here too.
      if (format.channels < 1 || format.rate <= 0 || (format.bitsPerSample != 8 && format.bitsPerSample != 16))
        unreadable("a sample format other than 8 or 16 bits");
      formatRead = true;
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Samples cannot be interpreted before their format is known, so data that comes first ends
      // the search with an error.
      if (!formatRead) break;
      // A file cut short keeps what it holds, as SDL's reader does; a damaged
      // size never asks for more memory than the file has bytes.
      std::error_code ec;
      const auto fileBytes = std::filesystem::file_size(file, ec);
      const auto at = static_cast<std::uintmax_t>(in.tellg());
      // The read stands just past the chunk's header. With a declared size of 1000 in a file of
      // 544 bytes and at = 44, 500 bytes are asked for. The comparison with at keeps the unsigned
      // subtraction from wrapping; an unknown file size gives an empty sound.
      std::vector<std::uint8_t> pcm(ec || fileBytes < at ? 0 : std::min<std::uintmax_t>(size, fileBytes - at));
      in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size()));
      // Keeps just the bytes that really arrived, should the read come up short.
      pcm.resize(static_cast<std::size_t>(in.gcount()));
      return std::make_shared<const std::vector<std::uint8_t>>(toMixerFormat(std::move(pcm), format));
    } else {
      // Other chunks are passed over with their pad byte: a size of 5 moves on by 6.
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  unreadable("no sound data in the file");
}

}  // namespace media
