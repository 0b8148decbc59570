// The intro video over the main window: twelve starts on the first ticks, the
// panel over the whole client area, Escape ending it, the effects switch
// closing it, and a missing intro or first track reported once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game_fixture.h"
#include "media/media_files.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kEscapeKey = 27;  // the key code the backend gives Escape

struct IntroTest : GameTest {
  void SetUp() override {
    GameTest::SetUp();
    menu.VideoTimer.setEnabled(true);
  }
  void tick() { h.app.runFor(10); }
};

TEST_F(IntroTest, StartsTwelveTimesOverTheWholeClientAreaThenRunsOn) {
  for (int i = 1; i <= 12; ++i) {
    tick();
    EXPECT_EQ(menu.media().IntroStarts, i);
  }
  tick();
  EXPECT_EQ(menu.media().IntroStarts, 12);
  EXPECT_TRUE(menu.VideoPanel->visible());
  EXPECT_EQ(menu.VideoPanel->align(), ui::Align::Client);
  EXPECT_EQ(menu.media().Efekty.display(), menu.VideoPanel);
  EXPECT_EQ(menu.media().Efekty.displayRect().width, menu.VideoPanel->width());
  // The pictures come as soon as the video has been read, on a worker thread.
  for (int i = 0; i < 500 && menu.VideoPanel->framesShown() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    tick();
  }
  EXPECT_GE(menu.VideoPanel->framesShown(), 1);
  EXPECT_EQ(menu.VideoPanel->picture().width(), menu.VideoPanel->width());
  EXPECT_TRUE(menu.VideoTimer.enabled());
}

TEST_F(IntroTest, EscapeEndsTheIntroAtOnceAndLaterDoesNothing) {
  tick();
  tick();
  ASSERT_TRUE(menu.VideoPanel->visible());
  h.key(menu, backend::EventType::KeyDown, kEscapeKey);
  h.settle();
  EXPECT_FALSE(menu.VideoPanel->visible());
  EXPECT_FALSE(menu.VideoTimer.enabled());
  EXPECT_EQ(menu.media().Efekty.fileName(), "DATA\\Sounds\\click.wav");
  EXPECT_EQ(menu.media().Efekty.display(), nullptr);
  EXPECT_TRUE(menu.timer("SoundRest")->enabled()) << "the sound device rests a while after the intro";
  h.key(menu, backend::EventType::KeyDown, kEscapeKey);
  h.settle();
  EXPECT_FALSE(menu.VideoPanel->visible());
}

// The start-up switches the effects off once, while the intro may still have
// starts left: those are not played, and the intro ends silently at the tick
// after the twelfth.
TEST_F(IntroTest, EffectsSwitchedOffEndTheIntroSilentlyAtTheTickAfterItsStarts) {
  for (const int before : {5, 12}) {
    SCOPED_TRACE(before);
    menu.media().IntroStarts = 0;
    menu.media().SwitchEffects(true);
    menu.VideoTimer.setEnabled(true);
    for (int i = 0; i < before; ++i) tick();
    menu.media().SwitchEffects(false);
    for (int i = before; i < 12; ++i) {
      tick();
      EXPECT_FALSE(menu.media().Efekty.isOpen()) << "a start left over must not reopen it";
    }
    ASSERT_EQ(menu.media().IntroStarts, 12);
    tick();
    EXPECT_FALSE(menu.VideoPanel->visible());
    EXPECT_FALSE(menu.VideoTimer.enabled());
    EXPECT_FALSE(menu.media().Efekty.isOpen());
  }
}

TEST_F(IntroTest, EffectsReopenedAfterTheStartsEndTheIntro) {
  for (int i = 0; i < 12; ++i) tick();
  menu.media().SwitchEffects(false);
  menu.media().SwitchEffects(true);
  EXPECT_FALSE(menu.VideoPanel->visible());
  EXPECT_FALSE(menu.VideoTimer.enabled());
  EXPECT_TRUE(menu.media().Efekty.isOpen());
  EXPECT_TRUE(menu.media().EffectsOn);
}

// A private installation with one media file taken away before the game starts.
struct MissingMediaTest : testing::TestWithParam<const char*> {
  InstallationFolder installation;
  bool removed = std::filesystem::remove(GetParam());
  HeadlessApp h;
  shell::TfMenu& menu = h.app.createForm<shell::TfMenu>();
};

TEST_P(MissingMediaTest, IsReportedOnceAndTheGamePlaysOn) {
  ASSERT_TRUE(removed);
  // The box is shown, and the game's timers go on ticking in its loop, as on
  // a desktop, until the player answers it.
  h.backend->messageBoxAnswer.reset();
  int idle = 0;
  h.backend->onIdle = [&] {
    if (auto* box = dynamic_cast<ui::MessageBox*>(h.app.modalForm()); box && ++idle == 30)
      box->setModalResult(ui::ModalResult::Ok);
  };
  menu.Wczytajka.setEnabled(false);
  menu.show();
  // As at a start: the intro's timer ticks first, the loading's end starts the music.
  h.app.runFor(10);
  menu.media().StartMusicAndEffects({"0", "1", "0", "0", "1", "", "0"});
  for (auto& entry : menu.media().music().RandomTracks) entry = 0;  // every random track is 1.mid
  for (int i = 0; i < 30; ++i) h.app.runFor(10);
  const bool intro = std::string(GetParam()).ends_with(".avi");
  if (!intro) {
    // The intro plays: the box waits for its end rather than stand over it.
    EXPECT_TRUE(menu.VideoPanel->visible());
    EXPECT_TRUE(h.backend->messages().empty());
    h.key(menu, backend::EventType::KeyDown, kEscapeKey);
    for (int i = 0; i < 30; ++i) h.app.runFor(10);
  }
  ASSERT_EQ(h.backend->messages().size(), 1u);
  EXPECT_NE(h.backend->messages()[0].find(std::filesystem::path(GetParam()).filename().string()), std::string::npos)
      << h.backend->messages()[0];
  EXPECT_FALSE(menu.VideoPanel->visible());
  EXPECT_TRUE(menu.visible());
}

INSTANTIATE_TEST_SUITE_P(Files, MissingMediaTest, testing::Values("DATA/intro.avi", "DATA/Music/1.mid"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Intro" : "FirstTrack"); });

}  // namespace
