// The interface sounds really sound: SDL's disk audio driver records what the
// main window's effects player plays, in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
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
  menu->media().PlayEffect(shell::kHoverSound);
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(soundingMillis(), 20);
}

TEST_F(PlayEffectSoundTest, ASecondEffectCutsOffTheFirst) {
  std::ofstream("DATA/Sounds/long.wav", std::ios::binary) << testing_media::toneWav(2000, 440);
  menu->media().PlayEffect("DATA\\Sounds\\long.wav");
  std::this_thread::sleep_for(100ms);
  menu->media().PlayEffect(shell::kClickSound);
  std::this_thread::sleep_for(400ms);
  const double heard = soundingMillis();
  EXPECT_GT(heard, 90);
  EXPECT_LT(heard, 500) << "the long sound stopped when the click began";
}

TEST_F(PlayEffectSoundTest, WithEffectsOffNothingIsHeard) {
  menu->media().EffectsOn = false;
  menu->media().PlayEffect(shell::kClickSound);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(soundingMillis(), 0);
}

}  // namespace
