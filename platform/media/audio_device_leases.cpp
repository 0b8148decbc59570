// What both platforms' devices share: the channels and the music lease
// handed to the players, how they move and are given back, and a channel's
// sounds on the effects' output.
#include "platform/media/audio_device.h"

#include <algorithm>
#include <utility>

#include "platform/media/device_error.h"

namespace media {

// Hands out the lowest free slot, so {true, false, true} gives 1; when none is free the list and
// the effects' output grow by one. The index is computed before push_back, which may invalidate
// the iterator.
AudioDevice::Channel AudioDevice::acquireChannel() {
  auto free = std::ranges::find(channelTaken_, false);
  const int index = static_cast<int>(free - channelTaken_.begin());
  if (free == channelTaken_.end()) {
    channelTaken_.push_back(true);
    effects_.setChannels(channelTaken_.size());
  } else {
    *free = true;
  }
  return Channel(this, index);
}

// Halts the sound before the slot is marked free, so the next holder does not inherit it.
void AudioDevice::release(int channel) noexcept {
  effects_.halt(static_cast<std::size_t>(channel));
  channelTaken_[static_cast<std::size_t>(channel)] = false;
}

void AudioDevice::Channel::wake() { owner_->openEffects(); }

void AudioDevice::Channel::play(EffectsOutput::Samples pcm, std::size_t from) {
  owner_->effects_.play(static_cast<std::size_t>(index_), std::move(pcm), from);
}

bool AudioDevice::Channel::playing() const { return owner_->effects_.playing(static_cast<std::size_t>(index_)); }

void AudioDevice::Channel::halt() { owner_->effects_.halt(static_cast<std::size_t>(index_)); }

AudioDevice::Music AudioDevice::acquireMusic() {
  // A single flag guards the music: a second request throws instead of waiting or taking it over.
  if (musicTaken_) throw DeviceError("the MIDI sequencer is in use by another player");
  musicTaken_ = true;
  return Music(this);
}

// The source loses its owner, so its destructor releases nothing. It must not be played or halted
// afterwards, as those calls go through the owner.
AudioDevice::Channel::Channel(Channel&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), index_(other.index_) {}

AudioDevice::Channel& AudioDevice::Channel::operator=(Channel&& other) noexcept {
  if (this != &other) {
    // Gives back the channel held so far, stopping its sound, before taking over the other's.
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
    // The lease held until now ends here, otherwise the music would stay taken with nobody holding
    // it.
    if (owner_) owner_->musicTaken_ = false;
    owner_ = std::exchange(other.owner_, nullptr);
  }
  return *this;
}

}  // namespace media
