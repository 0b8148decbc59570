// What both platforms' devices share: the channels and the music lease
// handed to the players, and how they move and are given back.
#include "platform/media/audio_device.h"

#include <utility>

#include "platform/media/device_error.h"

namespace media {

AudioDevice::Music AudioDevice::acquireMusic() {
  if (musicTaken_) throw DeviceError("the MIDI sequencer is in use by another player");
  musicTaken_ = true;
  return Music(this);
}

AudioDevice::Channel::Channel(Channel&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), index_(other.index_) {}

AudioDevice::Channel& AudioDevice::Channel::operator=(Channel&& other) noexcept {
  if (this != &other) {
    if (owner_) owner_->release(index_);
    owner_ = std::exchange(other.owner_, nullptr);
    index_ = other.index_;
  }
  return *this;
}

AudioDevice::Channel::~Channel() {
  if (owner_) owner_->release(index_);
}

AudioDevice::Music::Music(Music&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}

AudioDevice::Music& AudioDevice::Music::operator=(Music&& other) noexcept {
  if (this != &other) {
    if (owner_) owner_->musicTaken_ = false;
    owner_ = std::exchange(other.owner_, nullptr);
  }
  return *this;
}

}  // namespace media
