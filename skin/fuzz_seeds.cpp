#include "skin/fuzz_seeds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "skin/avi_writer.h"
#include "skin/catalogue.h"
#include "skin/composer.h"
#include "skin/data_set.h"
#include "skin/intro.h"
#include "skin/msvideo1_encoder.h"

namespace skin {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// The intro's picture at `index`, shrunk to `width` x `height` (nearest pixel).
std::vector<std::uint32_t> small_frame(const IntroFrames& intro, int index, int width, int height) {
  const std::vector<std::uint32_t> full = intro.frame(index);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out[static_cast<std::size_t>(y) * width + x] =
          full[static_cast<std::size_t>(y * kIntroHeight / height) * kIntroWidth + x * kIntroWidth / width];
  return out;
}

// A few seconds' worth of intro in small: the codec, an index with key frames
// and interleaved sound, at the mixer's rate or one the player converts.
void add_videos(std::vector<Asset>& out, const IntroFrames& intro) {
  struct Small {
    const char* name;
    int width, height, fps, frames, rate;
  };
  for (const Small& s : {Small{"avi/intro_64x48.avi", 64, 48, 10, 6, 44100},
                         Small{"avi/intro_32x24_11k.avi", 32, 24, 8, 10, 11025}}) {
    const std::vector<std::int16_t> full = intro_sound();
    const std::size_t samples = static_cast<std::size_t>(s.rate) * s.frames / s.fps;
    std::vector<std::int16_t> stereo(samples * 2);
    for (std::size_t i = 0; i < samples; ++i) {
      const std::size_t from = i * kIntroRate / static_cast<std::size_t>(s.rate);
      stereo[i * 2] = full[from * 2];
      stereo[i * 2 + 1] = full[from * 2 + 1];
    }
    const int stride = kIntroFrames / s.frames;
    out.push_back({s.name, encode_avi({s.width, s.height, s.fps, s.frames, s.fps,
                                       [&](int n) { return small_frame(intro, n * stride, s.width, s.height); }},
                                      stereo, s.rate)});
  }
}

// Coded pictures as the decoder's target reads them: the width and the height
// in blocks of 4 (a byte each), then frames, each after its length (two bytes,
// little-endian).
void add_coded_pictures(std::vector<Asset>& out, const IntroFrames& intro) {
  struct Run {
    const char* name;
    int width, height;
    std::vector<int> frames;
  };
  for (const Run& run :
       {Run{"msvideo1/dawn_32x24", 32, 24, {0, 20, 40}}, Run{"msvideo1/hill_48x32", 48, 32, {120, 124, 128, 132}},
        Run{"msvideo1/title_16x16", 16, 16, {199}}}) {
    MsVideo1Encoder encoder(run.width, run.height);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(run.width / 4),
                                    static_cast<std::uint8_t>(run.height / 4)};
    for (std::size_t i = 0; i < run.frames.size(); ++i) {
      const std::vector<std::uint8_t> coded = encoder.encode(
          dither_to_15bit(small_frame(intro, run.frames[i], run.width, run.height), run.width, run.height), i == 0);
      bytes.push_back(static_cast<std::uint8_t>(coded.size() & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(coded.size() >> 8));
      bytes.insert(bytes.end(), coded.begin(), coded.end());
    }
    out.push_back({run.name, std::move(bytes)});
  }
}

// The smallest skin pictures of either kind, as DATA keeps them (".dje" a
// bitmap, ".djs" a JPEG picture), and one whole background.
void add_pictures(std::vector<Asset>& out) {
  struct Drawn {
    std::string file;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Drawn> bitmaps, jpegs;
  for (const Picture& picture : skin_pictures()) {
    const bool bitmap = picture.format == Format::bmp;
    (bitmap ? bitmaps : jpegs)
        .push_back({picture.name + (bitmap ? ".dje" : ".djs"), encode_skin_picture(picture.format, picture.draw(1))});
  }
  const auto by_size = [](const Drawn& a, const Drawn& b) { return a.bytes.size() < b.bytes.size(); };
  for (std::vector<Drawn>* kind : {&bitmaps, &jpegs}) {
    std::ranges::sort(*kind, by_size);
    const std::size_t kept = std::min<std::size_t>(kind->size(), 5);
    for (std::size_t i = 0; i < kept; ++i) out.push_back({"picture/" + (*kind)[i].file, (*kind)[i].bytes});
  }
  if (!jpegs.empty()) out.push_back({"picture/" + jpegs.back().file, jpegs.back().bytes});
}

// UTF-8 names as the lists hold them: CP1250, Windows separators.
std::string list_name(std::string_view utf8) {
  static constexpr std::array<std::pair<std::string_view, char>, 18> kPolish{{
      {"\xC4\x84", '\xA5'},
      {"\xC4\x85", '\xB9'},
      {"\xC4\x86", '\xC6'},
      {"\xC4\x87", '\xE6'},
      {"\xC4\x98", '\xCA'},
      {"\xC4\x99", '\xEA'},
      {"\xC5\x81", '\xA3'},
      {"\xC5\x82", '\xB3'},
      {"\xC5\x83", '\xD1'},
      {"\xC5\x84", '\xF1'},
      {"\xC3\x93", '\xD3'},
      {"\xC3\xB3", '\xF3'},
      {"\xC5\x9A", '\x8C'},
      {"\xC5\x9B", '\x9C'},
      {"\xC5\xB9", '\x8F'},
      {"\xC5\xBA", '\x9F'},
      {"\xC5\xBB", '\xAF'},
      {"\xC5\xBC", '\xBF'},
  }};
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto polish = std::ranges::find_if(kPolish, [&](const auto& p) { return utf8.substr(i, 2) == p.first; });
    if (polish != kPolish.end()) {
      out += polish->second;
      ++i;
    } else {
      out += utf8[i] == '/' ? '\\' : utf8[i];
    }
  }
  return out;
}

// The package's lists over the files the generator writes, as the package
// script makes them. Input layout of the lists' target: a first byte choosing
// the list ('U' "Files.uni"; 'C' the copy lists "Pliki.txt", a NUL byte,
// "PlikiToCopy.txt").
void add_lists(std::vector<Asset>& out) {
  std::vector<std::string> installed = {"Trvl2", "libT2Lib.so", "TrvlSettings", "Uninstall", "Files.uni"};
  for (const Picture& picture : skin_pictures())
    installed.push_back("DATA\\images\\" + list_name(picture.name) + (picture.format == Format::bmp ? ".dje" : ".djs"));
  for (const char* file : {"Sounds\\najazd.wav", "Sounds\\click.wav", "intro.avi", "Config.cfg", "Pomoc\\index.html"})
    installed.push_back(std::string("DATA\\") + file);
  for (int track = 1; track <= kMusicTracks; ++track)
    installed.push_back("DATA\\Music\\" + std::to_string(track) + ".mid");

  std::string removed = "U", sources, targets;
  for (const std::string& file : installed) {
    if (file != "Uninstall" && file != "Files.uni") removed += file + "\r\n";
    sources += "C:\\Trvl2\\Dane\\" + file + "\r\n";
    targets += file + "\r\n";
  }
  out.push_back({"lists/Files.uni", bytes_of(removed)});
  out.push_back({"lists/copy_lists", bytes_of("C" + sources + '\0' + targets)});
}

}  // namespace

std::vector<Asset> fuzz_seeds() {
  std::vector<Asset> out;
  for (int track : {1, 2, 3, 17, 64, kMusicTracks})
    out.push_back({"midi/" + std::to_string(track) + ".mid", compose_track(track)});
  const IntroFrames intro;
  add_videos(out, intro);
  add_coded_pictures(out, intro);
  add_pictures(out);
  add_lists(out);
  return out;
}

}  // namespace skin
