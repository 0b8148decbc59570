// effect_latency: how soon an interface sound starts while music plays. A
// track plays through the game's player, and the hover sound is started again
// and again at odd moments through a second player, as the menu does; each
// time, the delay from play() to the first mixing pass that sounds it is
// taken. A sound card adds what it holds queued (SDL's dummy driver, used
// here, holds nothing).
//   effect_latency [DIST_DIR] [TIMES]   (default: build/dist, 40 times)
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/player.h"
#include "platform/sys/cp1250.h"

namespace {

using Clock = std::chrono::steady_clock;

// When the mixer last finished a pass with a sound effect in it, and how many passes it made.
std::atomic<std::int64_t> soundedAt{0};
std::atomic<int> passes{0};

std::int64_t nowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

void afterMixing(void*, Uint8*, int) {
  ++passes;
  // Called with the device locked: a sound started before this pass began is in it.
  if (Mix_Playing(-1) > 0 && soundedAt.load() == 0) soundedAt = nowMicros();
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dist = argc > 1 ? argv[1] : "build/dist";
  const int times = argc > 2 ? std::atoi(argv[2]) : 40;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto name = [&](const char* relative) { return sys::cp1250::fromUtf8((dist / relative).string()); };

  media::AudioDevice audio;
  media::Player music(audio), effects(audio);
  music.setFileName(name("DATA/Music/1.mid"));
  music.open();
  music.play();
  while (!audio.isOpen()) {
    music.position();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Mix_SetPostMix(afterMixing, nullptr);
  effects.setFileName(name("DATA/Sounds/najazd.wav"));
  effects.open();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  std::mt19937 random(7);
  std::vector<double> delays;
  const int passesBefore = passes;
  const auto started = Clock::now();
  for (int i = 0; i < times; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(120 + random() % 180));
    soundedAt = 0;
    const std::int64_t asked = nowMicros();
    effects.play();
    while (soundedAt.load() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    delays.push_back((soundedAt.load() - asked) / 1000.0);
    effects.close();
    effects.open();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::ranges::sort(delays);
  std::cout << "interface sound while music plays, play() -> first mixing pass with it, " << times << " times:\n"
            << "  median " << delays[delays.size() / 2] << " ms, worst " << delays.back()
            << " ms (target <= 25 ms), mixing passes " << (passes - passesBefore) / seconds << "/s\n";
  Mix_SetPostMix(nullptr, nullptr);
}
