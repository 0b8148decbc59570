// The interface sounds really sound: SDL's disk audio driver records what the
// main window's effects player plays, in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "game/game_fixture.h"
#include "media/media_files.h"

namespace {

using namespace std::chrono_literals;

struct PlayEffectSoundTest : ::testing::Test {
  InstallationFolder installation;
  testing_media::ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  testing_media::ScopedEnv output{"SDL_DISKAUDIOFILE", (installation.folder / "output.raw").string()};
  std::optional<HeadlessApp> h{std::in_place};
  shell::TfMenu* menu = &h->app.createForm<shell::TfMenu>();

  void SetUp() override { menu->media().EffectsOn = true; }

  // Waits until the effects' recording covers `millis` of output, sound or
  // silence, however slowly a busy machine renders it, the game's loop
  // running meanwhile (the sound system's open ends there).
  bool recorded(int millis) {
    const auto wanted = static_cast<std::uintmax_t>(44100) * millis / 1000 * 4;
    for (int i = 0; i < 6000; ++i) {
      std::error_code e;
      if (std::filesystem::file_size(installation.folder / "output-effects.raw", e) >= wanted && !e) return true;
      h->app.runFor(10);
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  // Milliseconds of sound in the effects' recording (16-bit stereo at 44100
  // Hz; the music writes output.raw), read once the program has ended and the
  // driver has written everything.
  double soundingMillis() {
    h.reset();
    std::ifstream in(installation.folder / "output-effects.raw", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::size_t loud = 0;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      std::int16_t s;
      std::memcpy(&s, bytes.data() + i, sizeof s);
      loud += s > 200 || s < -200;
    }
    return loud * 1000.0 / 44100;
  }
};

TEST_F(PlayEffectSoundTest, TheHoverSoundIsHeard) {
  menu->media().PlayEffect(toolkit::kHoverSound);
  ASSERT_TRUE(recorded(300));
  EXPECT_GT(soundingMillis(), 20);
}

TEST_F(PlayEffectSoundTest, ASecondEffectCutsOffTheFirst) {
  std::ofstream("DATA/Sounds/long.wav", std::ios::binary) << testing_media::toneWav(2000, 440);
  menu->media().PlayEffect("DATA\\Sounds\\long.wav");
  ASSERT_TRUE(recorded(100));
  menu->media().PlayEffect(toolkit::kClickSound);
  ASSERT_TRUE(recorded(500));
  const double heard = soundingMillis();
  EXPECT_GT(heard, 90);
  EXPECT_LT(heard, 500) << "the long sound stopped when the click began";
}

TEST_F(PlayEffectSoundTest, WithEffectsOffNothingIsHeard) {
  menu->media().EffectsOn = false;
  menu->media().PlayEffect(toolkit::kClickSound);
  // The player was not touched (it holds the intro, unplayed), so nothing can sound later.
  EXPECT_EQ(menu->media().Efekty.fileName(), "DATA\\intro.avi");
  EXPECT_EQ(menu->media().Efekty.position(), 0);
  EXPECT_EQ(soundingMillis(), 0);
}

}  // namespace
