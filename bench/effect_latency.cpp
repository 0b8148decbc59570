// effect_latency: how soon an interface sound starts while music plays. A
// track plays through the game's player, and the hover sound is started again
// and again at odd moments through a second player, as the menu does; each
// time, the delay from play() to the moment the effects' output has written
// the sound is taken. SDL's disk driver stands in for a card: it paces its
// writes as a card takes buffers, and the effects' output writes a file of its
// own. What a card holds queued comes on top; what the file's buffering holds
// back is counted in, so the figure errs on the slow side.
//   effect_latency [DIST_DIR] [TIMES]   (default: build/dist, 40 times)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/player.h"
#include "platform/sys/cp1250.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Reads what the output has written since the last call; true when any of it sounds.
bool soundsInWhatIsNew(std::ifstream& in, std::streamoff& at) {
  in.clear();
  in.seekg(at);
  std::vector<char> bytes(64 * 1024);
  bool loud = false;
  for (;;) {
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount()) / 4 * 4;
    for (std::size_t i = 0; i < got; i += 4) {
      std::int16_t left;
      std::memcpy(&left, bytes.data() + i, sizeof left);
      loud = loud || left > 300 || left < -300;
    }
    at += static_cast<std::streamoff>(got);
    if (got < bytes.size()) return loud;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dist = argc > 1 ? argv[1] : "build/dist";
  const int times = argc > 2 ? std::atoi(argv[2]) : 40;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("trvl-effect-latency-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "music.raw").c_str(), 1);
  const auto name = [&](const char* relative) { return sys::cp1250::fromUtf8((dist / relative).string()); };

  std::vector<double> delays;
  {
    media::AudioDevice audio;
    media::Player music(audio), effects(audio);
    music.setFileName(name("DATA/Music/1.mid"));
    music.open();
    music.play();
    while (!audio.isOpen()) {
      music.position();
      std::this_thread::sleep_for(10ms);
    }
    effects.setFileName(name("DATA/Sounds/najazd.wav"));
    effects.open();
    effects.play();  // the effects' output opens, as at the first hover
    std::this_thread::sleep_for(500ms);
    std::ifstream written(folder / "music-effects.raw", std::ios::binary);
    std::streamoff at = 0;
    std::mt19937 random(7);
    for (int i = 0; i < times; ++i) {
      effects.close();
      effects.open();
      std::this_thread::sleep_for(std::chrono::milliseconds(120 + random() % 180));
      soundsInWhatIsNew(written, at);  // what came before the play
      const auto asked = Clock::now();
      effects.play();
      while (!soundsInWhatIsNew(written, at) && Clock::now() - asked < 2s) std::this_thread::sleep_for(200us);
      delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    }
  }
  std::filesystem::remove_all(folder);
  std::ranges::sort(delays);
  std::cout << "interface sound while music plays, play() -> written by the effects' output, " << times
            << " times:\n  median " << delays[delays.size() / 2] << " ms, worst " << delays.back()
            << " ms (target <= 25 ms)\n";
}
