#include "platform/media/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/media/device_error.h"

namespace media {
namespace {

// Samples per buffer of the mixer, which plays only music: about 93 ms at
// 44.1 kHz, so a playing track wakes the program about eleven times a second.
// The interface sounds have a short buffer of their own (EffectsOutput).
constexpr int kBufferSamples = 4096;

// The General MIDI soundfont for FluidSynth: the system's chosen default, the
// TimGM6mb font we depend on, or any other installed one.
std::string findSoundFont() {
  namespace fs = std::filesystem;
  const fs::path folder = "/usr/share/sounds/sf2";
  std::error_code ec;
  for (const char* name : {"default-GM.sf2", "TimGM6mb.sf2"})
    if (fs::is_regular_file(folder / name, ec)) return (folder / name).string();
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".sf2" && fs::is_regular_file(entry.path(), ec))
      found.push_back(entry.path());
  if (found.empty()) return {};
  return std::ranges::min(found).string();
}

// SDL's audio and the mixer are one per process, whichever device starts or
// ends them and on whichever thread (a device's worker, or the user-interface
// thread): their start, open, close and end never overlap.
std::mutex& soundSystemMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

AudioDevice::~AudioDevice() {
  // A background open under way ends first, and what it opened closes like any other.
  worker_.reset();
  if (opening_ && outcome_ && !*outcome_) started_ = open_ = true;
  if (!started_) return;
  const std::lock_guard lock(soundSystemMutex());
  effects_.close();
  if (open_) {
    Mix_HaltMusic();
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// Opens SDL's audio and the mixer with the current driver; the error text on failure.
std::optional<std::string> openMixer() {
  // The audio subsystem is counted by SDL, so the window backend's own
  // SDL_Init and ours do not disturb each other.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  // No format changes allowed: SDL converts, so what we mix is what the
  // driver gets (the disk driver's output is then known to tests too).
  if (Mix_OpenAudioDevice(AudioDevice::kFrequency, AUDIO_S16SYS, AudioDevice::kChannels, kBufferSamples, nullptr, 0) ==
      0)
    return std::nullopt;
  std::string why = Mix_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return why;
}

// The slow part of the first open: the soundfont chosen, the MIDI decoder
// started, the driver probed and the mixer opened. What went wrong, if anything.
std::optional<std::string> startSoundSystem() {
  const std::lock_guard lock(soundSystemMutex());
  // A soundfont named in SDL_SOUNDFONTS by the user wins over ours.
  const char* userFonts = std::getenv("SDL_SOUNDFONTS");
  if (!userFonts || !*userFonts) {
    if (const std::string font = findSoundFont(); !font.empty()) Mix_SetSoundFonts(font.c_str());
  }
  Mix_Init(MIX_INIT_MID);
  return openMixer();
}

}  // namespace

void AudioDevice::openInBackground(sys::Post post, std::function<void()> opened, std::function<void()> first) {
  if (started_ || opening_) return;
  opening_ = true;
  opened_ = std::move(opened);
  worker_ = std::make_unique<sys::Worker>();
  worker_->submit(
      [this, first = std::move(first)] {
        if (first) first();
        outcome_ = startSoundSystem();
      },
      std::move(post), lifetime_.witness(), [this] { backgroundOpenEnded(); });
}

void AudioDevice::backgroundOpenEnded() {
  // A sound that could not wait has taken the outcome already.
  if (!opening_) return;
  worker_.reset();
  try {
    open();
  } catch (const DeviceError&) {
    // Reported to the player who asks for a sound; waiting players are told below.
  }
  if (opened_) opened_();
}

bool AudioDevice::ready() {
  if (opening_) return false;
  open();
  return true;
}

void AudioDevice::open() {
  if (open_) return;
  if (started_) {
    // Back from a rest: the driver chosen the first time is still set.
    const std::lock_guard lock(soundSystemMutex());
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kBufferSamples, nullptr, 0) != 0)
      throw DeviceError(std::string("no sound device can be opened (") + Mix_GetError() + ")");
    open_ = true;
    return;
  }
  start();
}

void AudioDevice::openEffects() {
  // The first sound of all starts the sound system (which opens the mixer
  // too); after a rest only the effects' own output opens again.
  if (!started_) start();
  if (effects_.isOpen()) return;
  try {
    const std::lock_guard lock(soundSystemMutex());
    effects_.open();
  } catch (const DeviceError&) {
    // A driver with a single device (the silent one) has given it to the
    // music: the sounds are mixed into that.
    open();
    effects_.attachToMixer();
  }
}

void AudioDevice::start() {
  std::optional<std::string> failure;
  if (opening_) {
    // A sound that cannot wait for the post: the worker's open is waited for.
    worker_.reset();
    opening_ = false;
    failure = outcome_.value_or("the sound system's start was cut short");
  } else {
    failure = startSoundSystem();
  }
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if (failure && (!chosen || !*chosen)) {
    // A machine without a sound card plays the game in silence rather than
    // answering every click with an error: the silent driver stands in. The
    // hint must override the environment, where an empty SDL_AUDIODRIVER
    // (meaning "unset") would otherwise win over it.
    const std::lock_guard lock(soundSystemMutex());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    failure = openMixer();
    // The driver stays chosen while the audio subsystem is up; the next
    // device of the process asks the environment again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (failure) {
    Mix_Quit();
    throw DeviceError("no sound device can be opened (" + *failure + ")");
  }
  Mix_AllocateChannels(0);  // the mixer plays only music
  started_ = true;
  open_ = true;
}

bool AudioDevice::closeIfSilent() {
  const std::lock_guard lock(soundSystemMutex());
  if (!effects_.anyPlaying()) effects_.close();
  // Sounds riding on the mixer keep it open.
  if (open_ && !musicTaken_ && !effects_.isOpen()) {
    Mix_CloseAudio();
    open_ = false;
  }
  return !open_ && !effects_.isOpen();
}

AudioDevice::Music::~Music() {
  if (owner_) {
    if (owner_->open_) Mix_HaltMusic();
    owner_->musicTaken_ = false;
  }
}

}  // namespace media
