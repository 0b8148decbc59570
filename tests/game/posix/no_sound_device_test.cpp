// SDL's sound system asked for a driver that is not there.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/game_fixture.h"
#include "media/media_files.h"

namespace {

// A sound system that cannot be opened at all (a driver asked for by name
// that is not there): one message, and the intro's pictures play on silently.
TEST(NoSoundDevice, IsReportedOnceAndTheIntroPlaysOnWithoutSound) {
  InstallationFolder installation;
  testing_media::ScopedEnv driver{"SDL_AUDIODRIVER", "no_such_driver"};
  HeadlessApp h;
  auto& menu = h.app.createForm<shell::TfMenu>();
  menu.Wczytajka.setEnabled(false);
  menu.show();
  // The music asks first; once the slow open on its worker has failed, the
  // next track tells the player.
  menu.media().StartMusicAndEffects({"0", "1", "0", "0", "1", "", "0"});
  for (int i = 0; i < 1000 && h.backend->messages().empty(); ++i) {
    h.app.runFor(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(h.backend->messages().size(), 1u);
  EXPECT_NE(h.backend->messages()[0].find("no sound device"), std::string::npos) << h.backend->messages()[0];
  menu.VideoTimer.setEnabled(true);
  for (int i = 0; i < 20; ++i) h.app.runFor(10);
  EXPECT_EQ(h.backend->messages().size(), 1u) << h.backend->messages().back();
  EXPECT_EQ(menu.media().IntroStarts, 12);
  EXPECT_TRUE(menu.VideoPanel->visible());
  EXPECT_GT(menu.media().Efekty.position(), 0);
}

}  // namespace
