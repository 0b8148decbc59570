// Sound really made: SDL's disk audio driver writes what the mixer plays to a
// file, in real time, which these tests read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "media/media_files.h"
#include "platform/media/player.h"
#include "platform/media/wave_device.h"
#include "platform/sys/cp1250.h"
#include "sys/posted_tasks.h"
#include "sys/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_media;
using media::AudioDevice;
using media::Player;

constexpr int kRate = AudioDevice::kFrequency;

// One recorded channel (the left one), frame by frame.
struct Recording {
  std::vector<std::int16_t> left;

  static bool loud(std::int16_t s) { return s > 200 || s < -200; }

  // How long the output was not silent, in milliseconds.
  double soundingMillis() const {
    std::size_t n = 0;
    for (auto s : left) n += loud(s);
    return n * 1000.0 / kRate;
  }

  // The pitch of the last `millis` of sound, from its zero crossings.
  double lastPitch(int millis) const {
    std::size_t end = left.size();
    while (end > 0 && !loud(left[end - 1])) --end;
    const std::size_t span = spanOf(millis);
    return end < span + 1 ? 0 : pitchOver(end - span, span);
  }
  // The pitch of the first `millis` of sound.
  double firstPitch(int millis) const {
    std::size_t begin = 1;
    while (begin < left.size() && !loud(left[begin])) ++begin;
    const std::size_t span = spanOf(millis);
    return begin + span > left.size() ? 0 : pitchOver(begin, span);
  }

 private:
  static std::size_t spanOf(int millis) { return static_cast<std::size_t>(kRate) * millis / 1000; }
  double pitchOver(std::size_t begin, std::size_t span) const {
    int crossings = 0;
    for (std::size_t i = begin; i < begin + span; ++i) crossings += (left[i - 1] < 0) != (left[i] < 0);
    return crossings / 2.0 * kRate / static_cast<double>(span);
  }
};

class DiskAudioTest : public testing::Test {
 protected:
  // The environment chooses the dummy driver for tests; these ones want the
  // disk driver, which must be chosen before SDL's audio starts.
  DiskAudioTest()
      : driver_("SDL_AUDIODRIVER", "disk"),
        output_("SDL_DISKAUDIOFILE", (folder_.path() / "output.raw").string()),
        audio_(std::make_unique<AudioDevice>()) {}

  AudioDevice& audio() { return *audio_; }

  std::string file(const std::string& name, std::string_view content) const {
    folder_.touch(name, content);
    return sys::cp1250::fromUtf8((folder_.path() / name).string());
  }

  // The two outputs write files of their own under the disk driver.
  enum class Output { Effects, Music };
  static const char* fileOf(Output o) { return o == Output::Music ? "output.raw" : "output-effects.raw"; }

  // Waits until the music's output holds `seconds` from its first sound to
  // its last, however long a busy machine takes to render it (a minute at
  // most). The file is read as it grows; the verdict is checked after every
  // block, since a driver rendering as fast as it can may write faster than
  // this reads, and the file would then never seem to end.
  bool soundingReaches(double seconds) const {
    const auto wanted = static_cast<std::size_t>(seconds * kRate);
    const auto end = std::chrono::steady_clock::now() + 60s;
    std::size_t frames = 0, last = 0;
    std::optional<std::size_t> first;
    std::ifstream in(folder_.path() / fileOf(Output::Music), std::ios::binary);
    std::vector<char> block(64 * 1024);
    for (;;) {
      in.read(block.data(), static_cast<std::streamsize>(block.size()));
      const auto got = static_cast<std::size_t>(in.gcount()) / 4 * 4;
      for (std::size_t at = 0; at < got; at += 4) {
        std::int16_t left;
        std::memcpy(&left, block.data() + at, sizeof left);
        if (Recording::loud(left)) {
          if (!first) first = frames;
          last = frames + 1;
        }
        ++frames;
      }
      if (first && last - *first >= wanted) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      if (got == block.size()) continue;
      // At the end for now: read on from the last whole frame once the driver has written more.
      in.clear();
      in.seekg(static_cast<std::streamoff>(frames * 4));
      if (!in.is_open()) in.open(folder_.path() / fileOf(Output::Music), std::ios::binary);
      std::this_thread::sleep_for(10ms);
    }
  }

  // Waits until `heard`'s recording covers `millis` of output, sound or
  // silence, however slowly a busy machine renders it (a minute at most);
  // `meanwhile` runs at every look (the game polls a video's position, which
  // is when its sound joins).
  bool recorded(int millis, Output heard = Output::Effects, const std::function<void()>& meanwhile = {}) {
    const auto wanted = static_cast<std::uintmax_t>(kRate) * millis / 1000 * 4;
    const auto path = folder_.path() / fileOf(heard);
    return loop_.runUntil([&] {
      if (meanwhile) meanwhile();
      std::error_code e;
      const auto size = std::filesystem::file_size(path, e);
      return !e && size >= wanted;
    });
  }

  // Closes the device, so the driver's files are complete, and reads one:
  // 16-bit stereo at the device's rate.
  Recording recording(Output heard = Output::Effects) {
    audio_.reset();
    std::ifstream in(folder_.path() / fileOf(heard), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Recording r;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      std::int16_t s;
      std::memcpy(&s, bytes.data() + i, sizeof s);
      r.left.push_back(s);
    }
    return r;
  }

 protected:
  // The owner's loop, for what a worker posts; it outlives the device.
  testing_sys::PostedTasks loop_;

 private:
  testing_sys::TempFolder folder_;
  ScopedEnv driver_;
  ScopedEnv output_;
  std::unique_ptr<AudioDevice> audio_;
};

// Whether this process has the music's library (SDL_mixer) mapped.
bool mixerMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libSDL2_mixer") != std::string::npos) return true;
  return false;
}

// The interface sounds play without the music's library, which a run
// without music never maps; the first track loads it.
TEST_F(DiskAudioTest, OnlyMusicLoadsTheMusicsLibrary) {
  if (mixerMapped()) GTEST_SKIP() << "an earlier test of this process has played music";
  {
    Player effects(audio());
    effects.setFileName(file("najazd.wav", toneWav(100, 440)));
    effects.open();
    effects.play();
    EXPECT_TRUE(audio().isOpen());
  }
  EXPECT_FALSE(mixerMapped()) << "a sound alone";
  Player music(audio());
  music.setFileName(file("1.mid", smf(0, 480, {track({noteOn(0, 69), noteOff(480, 69), endOfTrack(0)})})));
  music.open();
  music.play();
  EXPECT_TRUE(audio().musicOpen());
  EXPECT_TRUE(mixerMapped());
}

TEST_F(DiskAudioTest, PlayedSoundReachesTheOutput) {
  {
    Player effects(audio());
    effects.setFileName(file("najazd.wav", toneWav(200, 440)));
    effects.open();
    effects.play();
    ASSERT_TRUE(recorded(450));
  }
  const Recording r = recording();
  EXPECT_GT(r.soundingMillis(), 150);
  EXPECT_LT(r.soundingMillis(), 300);
  EXPECT_NEAR(r.lastPitch(50), 440, 60);
}

// What every interface sound does: close the player, open the next file, play.
TEST_F(DiskAudioTest, NextEffectCutsOffThePreviousOne) {
  {
    Player effects(audio());
    const std::string longTone = file("a.wav", toneWav(2000, 440));
    const std::string shortTone = file("b.wav", toneWav(100, 1000));
    effects.setFileName(longTone);
    effects.open();
    effects.play();
    ASSERT_TRUE(recorded(100));
    effects.close();
    effects.setFileName(shortTone);
    effects.open();
    effects.play();
    ASSERT_TRUE(recorded(500));
  }
  const Recording r = recording();
  // About 100 ms of each; the long tone did not go on under or after the short one.
  EXPECT_GT(r.soundingMillis(), 120);
  EXPECT_LT(r.soundingMillis(), 400);
  EXPECT_NEAR(r.lastPitch(50), 1000, 100);
}

TEST_F(DiskAudioTest, MidiIsHeard) {
  {
    Player music(audio());
    music.setFileName(file("1.mid", smf(0, 480, {track({event(0, {0xC0, 0}), noteOn(0, 69), noteOff(480, 69),
                                                         endOfTrack(0)})})));
    music.open();
    music.play();
    ASSERT_TRUE(recorded(700, Output::Music));
  }
  EXPECT_GT(recording(Output::Music).soundingMillis(), 200);
}

// An idle program lets the device rest; the next sound opens it again. (The
// disk driver starts its file afresh when it opens, so the recording holds
// what was played after the rest.)
TEST_F(DiskAudioTest, RestingDeviceOpensAgainForTheNextSound) {
  {
    Player effects(audio());
    effects.setFileName(file("a.wav", toneWav(100, 440)));
    effects.open();
    effects.play();
    EXPECT_FALSE(audio().closeIfSilent()) << "the sound still plays";
    ASSERT_TRUE(recorded(300));
    EXPECT_TRUE(audio().closeIfSilent());
    EXPECT_FALSE(audio().isOpen());
    EXPECT_EQ(effects.position(), effects.length());
    effects.play();  // from the start again, the device reopened
    EXPECT_TRUE(audio().isOpen());
    ASSERT_TRUE(recorded(300));
    effects.close();
    effects.setFileName(file("b.wav", toneWav(100, 1000)));
    EXPECT_TRUE(audio().closeIfSilent());
    effects.open();
    effects.play();
    ASSERT_TRUE(recorded(300));
  }
  const Recording r = recording();
  EXPECT_GT(r.soundingMillis(), 50);
  EXPECT_NEAR(r.lastPitch(50), 1000, 100);
}

TEST_F(DiskAudioTest, PausedMidiKeepsTheDeviceAwake) {
  Player music(audio());
  music.setFileName(file("1.mid", smf(0, 480, {track({noteOn(0, 69), noteOff(480, 69), endOfTrack(0)})})));
  music.open();
  EXPECT_FALSE(audio().isOpen()) << "opening a track only reads it";
  music.play();
  ASSERT_TRUE(loop_.runUntil([&] { return music.position() > 0; }));
  music.stop();
  EXPECT_FALSE(audio().closeIfSilent()) << "a paused track must keep its place";
  music.close();
  EXPECT_TRUE(audio().closeIfSilent());
}

// The intro's sound track plays alongside its pictures.
TEST_F(DiskAudioTest, IntroVideoSoundTrackIsHeard) {
  {
    Player intro(audio());
    intro.setFileName(sys::cp1250::fromUtf8((std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi").string()));
    intro.open();
    intro.play();
    // Watched as the game watches it: the sound joins the pictures once the file has been read.
    ASSERT_TRUE(recorded(2500, Output::Effects, [&] { intro.position(); }));
  }
  EXPECT_GT(recording().soundingMillis(), 800);
}

// The game's own music through the game's synthesizer path, rendered as fast as
// the disk driver can take it: the tracks are clearly audible and never clip.
class MusicLevelTest : public DiskAudioTest, public testing::WithParamInterface<int> {
 protected:
  ScopedEnv fast_{"SDL_DISKAUDIODELAY", "0"};
};

TEST_P(MusicLevelTest, TrackIsLoudEnoughAndNeverClips) {
  {
    Player music(audio());
    music.setFileName(sys::cp1250::fromUtf8(
        (std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "Music" / (std::to_string(GetParam()) + ".mid")).string()));
    music.open();
    music.play();
    ASSERT_TRUE(soundingReaches(5.5));
  }
  const Recording r = recording(Output::Music);
  // The sounding stretch: from the first to the last sample above the noise floor.
  std::size_t first = 0, last = r.left.size();
  while (first < last && !Recording::loud(r.left[first])) ++first;
  while (last > first && !Recording::loud(r.left[last - 1])) --last;
  ASSERT_GT(last - first, static_cast<std::size_t>(kRate) * 5) << "at least five seconds of music";
  double sum = 0;
  int peak = 0;
  std::size_t clipped = 0;
  for (std::size_t i = first; i < last; ++i) {
    sum += double(r.left[i]) * r.left[i];
    peak = std::max(peak, std::abs(int(r.left[i])));
    clipped += r.left[i] == 32767 || r.left[i] == -32768;
  }
  const double rms = std::sqrt(sum / double(last - first)) / 32768;
  EXPECT_GT(rms, 0.02) << "about -34 dBFS or louder";
  EXPECT_LT(peak, 32000);
  EXPECT_EQ(clipped, 0u);
}

// A waltz, a polka, a march and a nocturne: the quietest and the busiest kinds.
INSTANTIATE_TEST_SUITE_P(Tracks, MusicLevelTest, testing::Values(1, 3, 4, 6));


// The sound system opens on a worker thread while the game starts; what is
// played meanwhile must neither wait for it nor be lost.
class OpeningInBackgroundTest : public DiskAudioTest {
 protected:
  OpeningInBackgroundTest() {
    audio().openInBackground(loop_.poster(), [this] { ++opened_; }, [this] { held_.acquire(); });
  }
  // The owner's loop: the device's end of the open comes through it.
  bool eventually(const std::function<bool()>& condition) { return loop_.runUntil(condition); }
  int opened_ = 0;
  ~OpeningInBackgroundTest() override { release(); }
  void release() {
    if (!released_) held_.release();
    released_ = true;
  }

 private:
  std::binary_semaphore held_{0};
  bool released_ = false;
};

TEST_F(OpeningInBackgroundTest, MidiWaitsAtItsStartThenPlays) {
  {
    Player music(audio());
    music.setFileName(file("1.mid", smf(0, 480, {track({noteOn(0, 69), noteOff(960, 69), endOfTrack(0)})})));
    music.open();
    music.play();
    loop_.run();  // the open is held on the worker: nothing it posts can come
    EXPECT_EQ(music.position(), 0) << "the track has not started";
    EXPECT_FALSE(audio().isOpen());
    release();
    ASSERT_TRUE(eventually([&] { return opened_ == 1; })) << "the owner hears that the device is there";
    ASSERT_TRUE(eventually([&] { return music.position() > 0; }));
    EXPECT_TRUE(audio().musicOpen()) << "the waiting track opened the music's output";
    EXPECT_LT(music.position(), 300) << "the track started when the device came, not when it was asked";
    ASSERT_TRUE(recorded(700, Output::Music));
  }
  EXPECT_GT(recording(Output::Music).soundingMillis(), 200);
}

TEST_F(OpeningInBackgroundTest, VideoPicturesRunAndTheSoundJoinsWhereTheyStand) {
  {
    Player intro(audio());
    intro.setFileName(sys::cp1250::fromUtf8((std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi").string()));
    intro.open();
    intro.play();
    EXPECT_TRUE(loop_.runUntil([&] { return intro.position() >= 900; })) << "the pictures do not wait for the sound";
    release();
    // The game polls the position; that is when the sound joins.
    EXPECT_TRUE(eventually([&] { return intro.position() > 0 && audio().isOpen(); }));
    ASSERT_TRUE(recorded(1000, Output::Effects, [&] { intro.position(); }));
  }
  // Only the second after the device came is heard: the sound did not start
  // over from the beginning, nor was it lost.
  const double heard = recording().soundingMillis();
  EXPECT_GT(heard, 500);
  EXPECT_LT(heard, 1300);
}

// A video's sound joining late plays from where its pictures stand.
TEST_F(DiskAudioTest, WavePlaysFromAGivenPlace) {
  {
    std::vector<std::uint8_t> pcm;
    for (const double hertz : {440.0, 1000.0})
      for (int f = 0; f < AudioDevice::kFrequency * 3 / 10; ++f) {
        const auto s = static_cast<std::int16_t>(std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * f / AudioDevice::kFrequency)));
        for (int c = 0; c < AudioDevice::kChannels; ++c) {
          pcm.push_back(static_cast<std::uint8_t>(s & 0xFF));
          pcm.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
        }
      }
    media::WaveDevice wave(audio(), std::make_shared<const std::vector<std::uint8_t>>(std::move(pcm)));
    EXPECT_EQ(wave.length(), 600);
    wave.playFrom(300);
    ASSERT_TRUE(recorded(500));
  }
  const Recording r = recording();
  EXPECT_NEAR(r.soundingMillis(), 300, 60);
  EXPECT_NEAR(r.firstPitch(50), 1000, 100);
}

}  // namespace
