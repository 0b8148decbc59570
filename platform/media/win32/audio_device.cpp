// Windows has no sound output in this build yet: the device opens nothing.
// The first sound asked for learns that there is no sound device (the one
// message the player sees); from then on the device stands open in silence,
// so the sounds, the music and the intro keep their time and the game plays
// on without sound, as the Linux build does with its silent driver.
#include "platform/media/audio_device.h"

#include <algorithm>
#include <utility>

#include "platform/media/device_error.h"

namespace media {

AudioDevice::~AudioDevice() = default;

void AudioDevice::openInBackground(sys::Post post, std::function<void()> opened, std::function<void()> first) {
  if (started_ || opening_) return;
  if (first) first();
  // Nothing to open: the players left waiting hear at once.
  post([opened = std::move(opened), alive = lifetime_.witness()] {
    if (alive.alive() && opened) opened();
  });
}

bool AudioDevice::ready() {
  open();
  return true;
}

void AudioDevice::backgroundOpenEnded() {}

void AudioDevice::open() {
  if (open_) return;
  if (!started_) {
    started_ = true;
    throw DeviceError("no sound device can be opened (this Windows build has no sound output yet)");
  }
  open_ = true;
}

bool AudioDevice::closeIfSilent() {
  if (!open_) return true;
  if (musicTaken_) return false;
  open_ = false;
  return true;
}

AudioDevice::Channel AudioDevice::acquireChannel() {
  auto free = std::ranges::find(channelTaken_, false);
  const int index = static_cast<int>(free - channelTaken_.begin());
  if (free == channelTaken_.end())
    channelTaken_.push_back(true);
  else
    *free = true;
  return Channel(this, index);
}

void AudioDevice::release(int channel) noexcept { channelTaken_[static_cast<std::size_t>(channel)] = false; }

void AudioDevice::Channel::wake() { owner_->open(); }

// Nothing is ever heard: the players keep time by their clocks.
bool AudioDevice::Channel::playing() const { return false; }

void AudioDevice::Channel::halt() {}

void AudioDevice::Channel::play(EffectsOutput::Samples, std::size_t) {}

AudioDevice::Music::~Music() {
  if (owner_) owner_->musicTaken_ = false;
}

}  // namespace media
