#include "platform/media/effects_output.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/media/audio_device.h"
#include "platform/media/device_error.h"
#include "platform/media/posix/mixer_library.h"

namespace media {
namespace {

// Samples per buffer: about 6 ms at 44.1 kHz, so a sound starts within a
// buffer or two of its hover or click. The output is open only while sounds
// play, so its many wake-ups end with them.
constexpr int kBufferSamples = 256;

// The device to open: the default one, or under the disk driver a file of its
// own, since two outputs writing one file would garble both.
std::string deviceName() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "disk") != 0) return {};
  const char* named = std::getenv("SDL_DISKAUDIOFILE");
  const std::filesystem::path music = named && *named ? named : "sdlaudio.raw";
  return (music.parent_path() / (music.stem().string() + "-effects" + music.extension().string())).string();
}

}  // namespace

struct EffectsOutput::Output {
  SDL_AudioDeviceID device;
};

EffectsOutput::EffectsOutput() = default;
EffectsOutput::~EffectsOutput() { close(); }

void EffectsOutput::open() {
  if (isOpen()) return;
  SDL_AudioSpec wanted{};
  wanted.freq = AudioDevice::kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = AudioDevice::kChannels;
  wanted.samples = kBufferSamples;
  wanted.callback = &EffectsOutput::mixInto;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  const std::string name = deviceName();
  // No format changes allowed: SDL converts for the card, and the sounds are
  // already in this format.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &wanted, &got, 0);
  if (!device) throw DeviceError(std::string("no sound device can be opened (") + SDL_GetError() + ")");
  output_ = std::make_unique<Output>(Output{device});
  SDL_PauseAudioDevice(device, 0);
}

void EffectsOutput::attachToMixer() {
  if (isOpen()) return;
  attached_ = true;
  // The mixer is open, so its library is there.
  mixer::load()->SetPostMix(&EffectsOutput::addInto, this);
}

void EffectsOutput::close() {
  // Outside the lock: both calls wait for the mixing thread, which may be
  // waiting for the lock.
  if (output_) SDL_CloseAudioDevice(output_->device);
  if (attached_) mixer::load()->SetPostMix(nullptr, nullptr);
  output_.reset();
  attached_ = false;
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) v = Voice{};
}

}  // namespace media
