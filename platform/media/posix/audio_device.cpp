#include "platform/media/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/media/device_error.h"
#include "platform/media/posix/mixer_library.h"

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

// SDL's audio is one per process, whichever device starts or ends it and on
// whichever thread (a device's worker, or the user-interface thread): its
// start and its end never overlap.
std::mutex& soundSystemMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

AudioDevice::~AudioDevice() {
  // A background open under way ends first, and what it opened closes like any other.
  worker_.reset();
  if (opening_ && outcome_ && !*outcome_) started_ = true;
  if (!started_) return;
  const std::lock_guard lock(soundSystemMutex());
  effects_.close();
  if (mixerStarted_) {
    const mixer::Library& mix = *mixer::load();
    if (open_) {
      mix.HaltMusic();
      mix.CloseAudio();
    }
    mix.Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// The slow part of the first open: SDL's audio drivers probed and one chosen.
// The error text on failure.
std::optional<std::string> startAudio() {
  // The audio subsystem is counted by SDL, so the window backend's own
  // SDL_Init and ours do not disturb each other.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
  return std::nullopt;
}

bool driverChosen() {
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  return chosen && *chosen;
}

bool onSilentDriver() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && std::strcmp(driver, "dummy") == 0;
}

// A machine without a sound card plays the game in silence rather than
// answering every click with an error: the silent driver stands in. The hint
// must override the environment, where an empty SDL_AUDIODRIVER (meaning
// "unset") would otherwise win over it.
std::optional<std::string> startSilentAudio() {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  auto failure = startAudio();
  // The driver stays chosen while the audio subsystem is up; the next device
  // of the process asks the environment again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return failure;
}

void silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<std::size_t>(bytes)); }

// SDL's audio with a driver that can play: the one SDL picks when one of its
// devices opens (tried and closed at once, so the slow probing of a machine
// without a sound card happens here, on the worker of a background start),
// else the silent one unless the player chose a driver by name.
std::optional<std::string> startPlayableAudio() {
  std::optional<std::string> failure = startAudio();
  if (driverChosen()) return failure;
  if (!failure) {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioDevice::kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioDevice::kChannels;
    wanted.samples = kBufferSamples;
    wanted.callback = &silence;
    if (const SDL_AudioDeviceID tried = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) {
      SDL_CloseAudioDevice(tried);
      return std::nullopt;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return startSilentAudio();
}

// Opens the mixer on the driver SDL has chosen: the error text on failure.
std::optional<std::string> openMixer(const mixer::Library& mix) {
  // No format changes allowed: SDL converts, so what we mix is what the
  // driver gets (the disk driver's output is then known to tests too).
  if (mix.OpenAudioDevice(AudioDevice::kFrequency, AUDIO_S16SYS, AudioDevice::kChannels, kBufferSamples, nullptr,
                          0) == 0)
    return std::nullopt;
  return std::string(Mix_GetError());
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
        const std::lock_guard lock(soundSystemMutex());
        outcome_ = startPlayableAudio();
      },
      std::move(post), lifetime_.witness(), [this] { backgroundOpenEnded(); });
}

void AudioDevice::backgroundOpenEnded() {
  // A sound that could not wait has taken the outcome already.
  if (!opening_) return;
  worker_.reset();
  try {
    start();
  } catch (const DeviceError&) {
    // Reported to the player who asks for a sound; waiting players are told below.
  }
  if (opened_) opened_();
}

bool AudioDevice::ready() {
  if (opening_) return false;
  if (!started_) start();
  return true;
}

bool AudioDevice::readyForMusic() {
  if (!ready()) return false;
  open();
  return true;
}

void AudioDevice::open() {
  if (open_) return;
  if (!started_) start();
  std::string why;
  const mixer::Library* mix = mixer::load(&why);
  if (!mix) throw DeviceError("no sound device can be opened (" + why + ")");
  if (!mixerStarted_) {
    // The first music: the soundfont chosen and the MIDI decoder started.
    // A soundfont named in SDL_SOUNDFONTS by the user wins over ours.
    const char* userFonts = std::getenv("SDL_SOUNDFONTS");
    if (!userFonts || !*userFonts) {
      if (const std::string font = findSoundFont(); !font.empty()) mix->SetSoundFonts(font.c_str());
    }
    mix->Init(MIX_INIT_MID);
    mixerStarted_ = true;
  }
  std::optional<std::string> failure = openMixer(*mix);
  if (failure && effects_.isOpen() && !effects_.attached() && onSilentDriver()) {
    // The silent driver's one device holds the sounds: the music takes it
    // and the sounds ride on the music's output from now on.
    effects_.close();
    failure = openMixer(*mix);
    if (!failure) {
      effects_.attachToMixer();
      open_ = true;
    }
  }
  if (failure && !effects_.isOpen() && !driverChosen() && !onSilentDriver()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
    if (auto silent = startSilentAudio()) throw DeviceError("no sound device can be opened (" + *silent + ")");
    started_ = true;
    failure = openMixer(*mix);
  }
  if (failure) throw DeviceError("no sound device can be opened (" + *failure + ")");
  mix->AllocateChannels(0);  // the mixer plays only music
  open_ = true;
}

void AudioDevice::openEffects() {
  // The first sound of all starts the sound system; after a rest only the
  // effects' own output opens again.
  if (!started_) start();
  if (effects_.isOpen()) return;
  if (open_) {
    // Beside the music: its own output, or on the music's where the driver
    // has a single device (the silent one).
    try {
      effects_.open();
    } catch (const DeviceError&) {
      effects_.attachToMixer();
    }
    return;
  }
  try {
    effects_.open();
  } catch (const DeviceError&) {
    // No device on this driver: the silent one stands in, unless the
    // player chose the driver by name.
    if (driverChosen() || onSilentDriver()) throw;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
    if (auto silent = startSilentAudio()) throw DeviceError("no sound device can be opened (" + *silent + ")");
    started_ = true;
    effects_.open();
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
    const std::lock_guard lock(soundSystemMutex());
    failure = startPlayableAudio();
  }
  if (failure) throw DeviceError("no sound device can be opened (" + *failure + ")");
  started_ = true;
}

bool AudioDevice::closeIfSilent() {
  if (!effects_.anyPlaying()) effects_.close();
  // Sounds riding on the mixer keep it open.
  if (open_ && !musicTaken_ && !effects_.isOpen()) {
    mixer::load()->CloseAudio();
    open_ = false;
  }
  return !open_ && !effects_.isOpen();
}

AudioDevice::Music::~Music() {
  if (owner_) {
    if (owner_->open_) mixer::load()->HaltMusic();
    owner_->musicTaken_ = false;
  }
}

}  // namespace media
