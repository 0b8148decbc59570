// The intro video over the main window: twelve starts on the first ticks, the
// panel over the whole client area, Escape ending it, the effects switch
// closing it, and a missing or damaged intro or first track reported once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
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
  EXPECT_FALSE(menu.media().Efekty.isOpen()) << "the intro's sound and picture are let go";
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

// A media file of the game taken away or damaged before it starts: the
// intro, or the first track (every random track is the first below).
struct MediaDamage {
  const char* name;
  const char* file;
  std::function<void(const std::filesystem::path&)> damage;
};
void PrintTo(const MediaDamage& d, std::ostream* os) { *os << d.name; }

// Little-endian bytes of `value` at `offset` bytes after the first `marker`
// that follows `after`.
void patch(const std::filesystem::path& file, const std::string& after, const std::string& marker, std::size_t offset,
           std::uint32_t value, int bytes = 4) {
  std::ifstream in(file, std::ios::binary);
  std::string data{std::istreambuf_iterator<char>(in), {}};
  in.close();
  const std::size_t at = data.find(marker, data.find(after)) + offset;
  for (int i = 0; i < bytes; ++i) data[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
}
void pictureSize(const std::filesystem::path& intro, std::uint32_t side) {
  patch(intro, "vids", "strf", 12, side);
  patch(intro, "vids", "strf", 16, side);
}

struct BrokenMediaTest : testing::TestWithParam<MediaDamage> {
  InstallationFolder installation;
  bool damaged = [] {
    GetParam().damage(GetParam().file);
    return std::filesystem::exists(GetParam().file) || std::string(GetParam().name).starts_with("Missing");
  }();
  HeadlessApp h;
  shell::TfMenu& menu = h.app.createForm<shell::TfMenu>();
};

TEST_P(BrokenMediaTest, IsReportedOnceAndTheGamePlaysOn) {
  ASSERT_TRUE(damaged);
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
  const bool intro = std::string(GetParam().file).ends_with(".avi");
  if (!intro) {
    // The intro plays: the box waits for its end rather than stand over it.
    EXPECT_TRUE(menu.VideoPanel->visible());
    EXPECT_TRUE(h.backend->messages().empty());
    h.key(menu, backend::EventType::KeyDown, kEscapeKey);
    for (int i = 0; i < 30; ++i) h.app.runFor(10);
  }
  ASSERT_EQ(h.backend->messages().size(), 1u);
  EXPECT_NE(h.backend->messages()[0].find(std::filesystem::path(GetParam().file).filename().string()),
            std::string::npos)
      << h.backend->messages()[0];
  EXPECT_FALSE(menu.VideoPanel->visible());
  EXPECT_TRUE(menu.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMediaTest,
    testing::Values(
        MediaDamage{"MissingIntro", "DATA/intro.avi", [](const auto& f) { std::filesystem::remove(f); }},
        MediaDamage{"MissingFirstTrack", "DATA/Music/1.mid", [](const auto& f) { std::filesystem::remove(f); }},
        // Pictures that would take gigabytes, or more memory than there can be.
        MediaDamage{"IntroOfHugePictures", "DATA/intro.avi", [](const auto& f) { pictureSize(f, 0x7FFFFFF0); }},
        MediaDamage{"IntroOfLargePictures", "DATA/intro.avi", [](const auto& f) { pictureSize(f, 16384); }},
        // A header that promises far more tracks than the file holds.
        MediaDamage{"FirstTrackOfLyingTrackCount", "DATA/Music/1.mid",
                    [](const auto& f) { patch(f, "MThd", "MThd", 10, 0xFFFF, 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
