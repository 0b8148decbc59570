// A WAV file on the silent Windows device: its length is read from its
// header, and it "plays" by the clock alone.
#include "platform/media/wave_device.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/media/device_error.h"
#include "platform/media/ticks.h"

namespace media {
namespace {

// Each byte goes through unsigned char first; a plain char of 0x80 or more could be negative and
// fill the higher bits with ones.
std::uint32_t le32(const char* p) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// What lengthOf needs; dataBytes is the size the data chunk declares, not a count of bytes read.
struct WaveHeader {
  int rate = 0;
  int frameBytes = 0;
  std::uint32_t dataBytes = 0;
};

// The "fmt " and "data" chunks of a RIFF WAVE file.
WaveHeader readHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    throw DeviceError("the sound cannot be read (not a WAVE file)");
  WaveHeader h;
  bool format = false;
  char chunk[8];
  while (in.read(chunk, 8)) {
    const std::uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      char f[16];
      if (!in.read(f, 16)) break;
      h.rate = static_cast<int>(le32(f + 4));
      h.frameBytes = static_cast<unsigned char>(f[12]) | static_cast<unsigned char>(f[13]) << 8;
      format = true;
      // Skips what a longer format chunk holds after its 16 bytes, and the pad byte after an odd
      // size: 18 leaves 2 to skip.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      h.dataBytes = size;
      // The format must come before the data. The checks also keep zero out of lengthOf, which
      // divides by both values.
      if (!format || h.rate <= 0 || h.frameBytes <= 0) break;
      return h;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  throw DeviceError("the sound cannot be read (no sound data in the file)");
}

}  // namespace

WaveDevice::WaveDevice(AudioDevice& audio, const std::filesystem::path& file) : channel_(audio.acquireChannel()) {
  // As on Linux, a sound is opened with the device.
  channel_.wake();
  const WaveHeader h = readHeader(file);
  // With 11025 bytes at 22050 Hz and 2 bytes a frame, 5512 whole frames give 250 ms.
  length_ = lengthOf(h.dataBytes, h.rate, h.frameBytes);
}

WaveDevice::WaveDevice(AudioDevice& audio, std::shared_ptr<const std::vector<std::uint8_t>> pcm)
    : channel_(audio.acquireChannel()), pcm_(std::move(pcm)) {
  // Reads pcm_, since pcm has been moved from by now; the caller must not pass null.
  length_ = lengthOf(pcm_->size(), AudioDevice::kFrequency, AudioDevice::kChannels * 2);
}

void WaveDevice::playFrom(Millis at) {
  // A place outside the sound is pulled to its nearer end: in a sound of 3000 ms, -50 becomes 0
  // and 5000 becomes 3000.
  clock_.freeze(std::clamp<Millis>(at, 0, length_));
  play();
}

void WaveDevice::play() {
  channel_.wake();
  // Playing again while the clock runs leaves it alone, so the sound does not start over.
  if (clock_.running()) return;
  clock_.start(ticks());
}

// position() is capped at the length, so a stop long after the end leaves the clock at the end.
void WaveDevice::stop() { clock_.freeze(position()); }

void WaveDevice::rewind() { clock_.freeze(0); }

Millis WaveDevice::position() const { return std::min<Millis>(clock_.elapsed(ticks()), length_); }

}  // namespace media
