// render_media: plays media files through the game's own player into SDL's disk
// audio driver without waiting for real time, and writes each as a WAV file, so
// the music can be listened to and measured (sox stat, spectrograms).
//   render_media <out-folder> <file>...    each <file> is a Windows-style path
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/media/player.h"
#include "platform/sys/cp1250.h"

namespace {

void put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void write_wav(const std::filesystem::path& raw, const std::filesystem::path& wav) {
  std::ifstream in(raw, std::ios::binary);
  std::string pcm{std::istreambuf_iterator<char>(in), {}};
  // Unthrottled, the driver writes silence as fast as it can before the play
  // starts and after it ends: keep only what lies between the first and last sound.
  const std::size_t frame = media::AudioDevice::kChannels * 2;
  const auto first = pcm.find_first_not_of('\0');
  const auto last = pcm.find_last_not_of('\0');
  pcm = first == std::string::npos ? std::string() : pcm.substr(first / frame * frame, (last / frame + 1 - first / frame) * frame);
  std::ofstream out(wav, std::ios::binary);
  const int rate = media::AudioDevice::kFrequency;
  const int channels = media::AudioDevice::kChannels;
  out << "RIFF";
  put(out, 36 + static_cast<std::uint32_t>(pcm.size()), 4);
  out << "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, channels, 2);
  put(out, rate, 4);
  put(out, rate * channels * 2, 4);
  put(out, channels * 2, 2);
  put(out, 16, 2);
  out << "data";
  put(out, static_cast<std::uint32_t>(pcm.size()), 4);
  out << pcm;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: render_media <out-folder> <file>...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // render as fast as the synthesizer can
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path raw = folder / "render.raw";
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    const std::string name = std::filesystem::path(argv[i]).stem().string();
    {
      media::AudioDevice audio;
      media::Player player(audio);
      player.setFileName(sys::cp1250::fromUtf8(argv[i]));
      const auto started = std::chrono::steady_clock::now();
      player.open();
      const double opening = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      player.play();
      // Unthrottled, the end comes in seconds; the player then reports position == length.
      while (player.position() < player.length()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      std::cout << name << ": " << player.length() / 1000.0 << " s rendered in " << took << " s (opening took " << opening << " s)" << std::endl;
    }
    write_wav(raw, folder / (name + ".wav"));
    std::filesystem::remove(raw);
  }
  return 0;
}
