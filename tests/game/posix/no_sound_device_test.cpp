// SDL's sound system asked for a driver that is not there.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/game_fixture.h"
#include "media/media_files.h"

namespace {

// A sound system that cannot be opened at all (a driver asked for by name
// that is not there): the intro's pictures play on silently, and the one
// message waits for the intro's end rather than standing over it.
TEST(NoSoundDevice, IsReportedOnceAfterTheIntroWhosePicturesPlayOnWithoutSound) {
  InstallationFolder installation;
  testing_media::ScopedEnv driver{"SDL_AUDIODRIVER", "no_such_driver"};
  HeadlessApp h;
  auto& menu = h.app.createForm<shell::TfMenu>();
  menu.Wczytajka.setEnabled(false);
  menu.show();
  // The music asks first; once the slow open on its worker has failed, the
  // next track finds it out, while the intro still plays.
  menu.media().StartMusicAndEffects({"0", "1", "0", "0", "1", "", "0"});
  for (int i = 0; i < 1000 && menu.media().heldMessage().empty(); ++i) {
    h.app.runFor(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_NE(menu.media().heldMessage().find("no sound device"), std::string::npos) << menu.media().heldMessage();
  for (int i = 0; i < 20; ++i) h.app.runFor(10);
  EXPECT_TRUE(h.backend->messages().empty()) << "no box over the intro: " << h.backend->messages()[0];
  EXPECT_EQ(menu.media().IntroStarts, 12);
  EXPECT_TRUE(menu.VideoPanel->visible());
  EXPECT_GT(menu.media().Efekty.position(), 0);
  // The intro's end (here Escape) shows it, once.
  h.key(menu, backend::EventType::KeyDown, 27);
  h.settle();
  EXPECT_FALSE(menu.VideoPanel->visible());
  ASSERT_EQ(h.backend->messages().size(), 1u);
  EXPECT_NE(h.backend->messages()[0].find("no sound device"), std::string::npos) << h.backend->messages()[0];
  menu.media().StartMusicAndEffects({"0", "1", "0", "0", "1", "", "0"});
  for (int i = 0; i < 20; ++i) h.app.runFor(10);
  EXPECT_EQ(h.backend->messages().size(), 1u) << h.backend->messages().back();
}

}  // namespace
