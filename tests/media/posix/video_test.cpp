// The intro video the build writes into DATA, played by media::Player into a
// display: one painting per picture when it is due, scaled to the display
// rectangle, on one clock with the sound, running to its end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <optional>
#include <thread>
#include <vector>

#include "media/media_files.h"
#include "platform/media/device_error.h"
#include "platform/media/last_video.h"
#include "platform/media/player.h"
#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using media::DisplayRect;
using media::Millis;
using media::Player;

std::string introFile() {
  return sys::cp1250::fromUtf8((std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi").string());
}

// A display that keeps what it was asked to do.
struct RecordingSink : media::VideoSink {
  struct Shown {
    int width, height, x, y;
    double brightness;  // mean of the three colours, 0-255
  };
  std::vector<Shown> frames;
  std::optional<Millis> refreshAfter;
  bool seen = true;

  void showFrame(const std::uint32_t* pixels, int width, int height, int x, int y) override {
    double sum = 0;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < n; ++i)
      sum += ((pixels[i] >> 16) & 0xFF) + ((pixels[i] >> 8) & 0xFF) + (pixels[i] & 0xFF);
    frames.push_back({width, height, x, y, sum / (3.0 * n)});
  }
  void refreshIn(Millis delay) override { refreshAfter = delay; }
  bool canBeSeen() const override { return seen; }

  // Shows the player here: its first picture comes at once.
  void attach(Player& player, DisplayRect rect) {
    player.setDisplayRect(rect);
    player.setDisplay(this);
  }

  // Plays on as the game's display does: waits until the next picture is due, then refreshes.
  void runFor(Player& player, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (refreshAfter && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(*refreshAfter));
      refreshAfter.reset();
      player.refreshVideo();
    }
  }
};

class IntroVideoTest : public testing::Test {
 protected:
  IntroVideoTest() {
    player.setFileName(introFile());
    player.open();
  }
  testing_media::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  media::AudioDevice audio;
  Player player{audio};
  RecordingSink sink;
};

// Known at once from the file's headers.
TEST_F(IntroVideoTest, LastsBetweenFiveAndTenSecondsAndStandsAtItsStart) {
  EXPECT_GE(player.length(), 5000);
  EXPECT_LE(player.length(), 10000);
  EXPECT_EQ(player.position(), 0);
}

TEST_F(IntroVideoTest, ShowsItsFirstPictureScaledToTheDisplayRectangleWithoutPlaying) {
  sink.attach(player, {0, 0, 300, 200});
  ASSERT_EQ(sink.frames.size(), 1u);
  EXPECT_EQ(sink.frames[0].width, 300);
  EXPECT_EQ(sink.frames[0].height, 200);
  EXPECT_LT(sink.frames[0].brightness, 12) << "the intro opens from black";
  EXPECT_FALSE(sink.refreshAfter) << "a stopped video needs no refresh";
  // A new rectangle repaints at its size; an unchanged one paints nothing.
  player.setDisplayRect({10, 20, 554, 391});
  player.refreshVideo();
  ASSERT_EQ(sink.frames.size(), 2u);
  EXPECT_EQ(sink.frames[1].width, 554);
  EXPECT_EQ(sink.frames[1].x, 10);
  EXPECT_EQ(sink.frames[1].y, 20);
}

TEST_F(IntroVideoTest, PaintsEachPictureOnceWhenItIsDue) {
  sink.attach(player, {0, 0, 277, 196});
  player.play();
  ASSERT_TRUE(sink.refreshAfter);
  EXPECT_LE(*sink.refreshAfter, 67) << "15 pictures a second";
  // Asking again before the next picture is due paints nothing.
  const std::size_t before = sink.frames.size();
  player.refreshVideo();
  EXPECT_EQ(sink.frames.size(), before);
  sink.runFor(player, 1000ms);
  // Never more than the 15 due in a second (each picture once); a busy
  // machine may skip some, so only moving on is asked of it.
  EXPECT_GE(sink.frames.size(), 2u);
  EXPECT_LE(sink.frames.size(), 17u);
}

// Behind a hidden window the pictures wait: nothing is decoded or painted,
// the display is only asked to call again when the next one is due.
TEST_F(IntroVideoTest, ADisplayNobodySeesGetsNoPicturesUntilItIsSeen) {
  sink.seen = false;
  sink.attach(player, {0, 0, 100, 70});
  player.play();
  ASSERT_TRUE(sink.refreshAfter);
  EXPECT_LE(*sink.refreshAfter, 67);
  sink.runFor(player, 300ms);
  EXPECT_TRUE(sink.frames.empty());
  sink.seen = true;
  player.refreshVideo();
  ASSERT_EQ(sink.frames.size(), 1u) << "the picture due now, at once";
  EXPECT_TRUE(sink.refreshAfter);
}

TEST_F(IntroVideoTest, StopHoldsThePictureAndPositionAndPlayResumes) {
  sink.attach(player, {0, 0, 100, 70});
  player.play();
  sink.runFor(player, 500ms);
  player.stop();
  const Millis at = player.position();
  // The picture due where it stopped (a slow machine may have passed another since the last refresh).
  player.refreshVideo();
  const std::size_t shown = sink.frames.size();
  std::this_thread::sleep_for(200ms);
  player.refreshVideo();
  EXPECT_EQ(player.position(), at);
  EXPECT_EQ(sink.frames.size(), shown);
  sink.refreshAfter.reset();
  player.play();
  ASSERT_TRUE(sink.refreshAfter);
  sink.runFor(player, 300ms);
  EXPECT_GT(player.position(), at + 200);
  EXPECT_LT(player.position(), at + 600);
}

// The whole intro in real time: it brightens out of the night and ends with
// position equal to length, after which no refresh is asked for.
TEST_F(IntroVideoTest, RunsToItsEndBrighteningFromTheNight) {
  sink.attach(player, {0, 0, 138, 98});
  player.play();
  sink.runFor(player, 12s);
  EXPECT_EQ(player.position(), player.length());
  EXPECT_FALSE(sink.refreshAfter);
  // A busy machine skips pictures that are late; a moving picture it stays.
  ASSERT_GT(sink.frames.size(), 20u);
  EXPECT_LT(sink.frames.front().brightness, 12);
  EXPECT_GT(sink.frames.back().brightness, 110) << "the last picture is the sunlit menu landscape";
  EXPECT_GT(sink.frames[sink.frames.size() / 2].brightness, 60);
  // Playing at the end starts it over.
  player.play();
  EXPECT_LT(player.position(), 100);
}

std::string introBytes() {
  std::ifstream in(std::filesystem::path(TRVL_DIST_DIR) / "DATA" / "intro.avi", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The intro is started over a dozen times while the game loads: it is read once.
TEST(LastVideo, KeepsWhatItReadWhileTheFileIsUnchanged) {
  testing_sys::TempFolder folder;
  folder.touch("intro.avi", introBytes());
  const auto file = folder.path() / "intro.avi";
  media::LastVideo last;
  const auto first = last.read(file);
  EXPECT_EQ(last.read(file), first);
  // Put back with another time: read again.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + 2s);
  const auto changed = last.read(file);
  EXPECT_NE(changed, first);
  last.forget();
  EXPECT_NE(last.read(file), changed);
}

// Files the player cannot show: the open fails, naming the file and why.
struct BrokenVideo {
  const char* name;
  std::string bytes;
  const char* reason;
};
void PrintTo(const BrokenVideo& c, std::ostream* os) { *os << c.name; }

class BrokenVideoTest : public testing::TestWithParam<BrokenVideo> {};

std::string withCodec(std::string intro, const std::string& codec) {
  for (auto at = intro.find("CRAM"); at != std::string::npos; at = intro.find("CRAM", at)) intro.replace(at, 4, codec);
  return intro;
}

// The intro with the little-endian number at `offset` bytes into the format
// chunk ("strf") of its stream of `kind` ("vids", "auds") set to `value`.
std::string withFormatField(std::string intro, const std::string& kind, std::size_t offset, std::uint32_t value) {
  const std::size_t format = intro.find("strf", intro.find(kind));
  for (int i = 0; i < 4; ++i) intro[format + offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  return intro;
}
// Width and height lie 12 and 16 bytes into the pictures' format chunk.
std::string withPictureSize(std::uint32_t width, std::uint32_t height) {
  return withFormatField(withFormatField(introBytes(), "vids", 12, width), "vids", 16, height);
}

TEST_P(BrokenVideoTest, FailsToOpenSayingWhy) {
  testing_sys::TempFolder folder;
  folder.touch("broken.avi", GetParam().bytes);
  testing_media::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  media::AudioDevice audio;
  Player player(audio);
  player.setFileName(sys::cp1250::fromUtf8((folder.path() / "broken.avi").string()));
  try {
    player.open();
    FAIL() << "opened a file it cannot show";
  } catch (const media::DeviceError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.avi"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
  }
  EXPECT_FALSE(player.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenVideoTest,
    testing::Values(
        // Headers that promise a video, then no pictures.
        BrokenVideo{"CutAfterItsHeaders", introBytes().substr(0, introBytes().find("movi") + 4) + std::string(64, '\x7f'),
                    "ends inside a chunk"},
        BrokenVideo{"OtherCodec", withCodec(introBytes(), "XVID"), "codec we do not decode"},
        // Pictures no window shows, which would take gigabytes or more than
        // there can be: refused before anything is reserved for them.
        BrokenVideo{"HugePictures", withPictureSize(0x7FFFFFF0, 0x7FFFFFF0), "more than 4096 x 4096"},
        BrokenVideo{"PicturesOfThreeGigabytes", withPictureSize(40000, 40000), "more than 4096 x 4096"},
        BrokenVideo{"PicturesWiderThanAnyScreen", withPictureSize(16384, 16384), "more than 4096 x 4096"},
        BrokenVideo{"PicturesTallerThanAnyScreen", withPictureSize(556, 4100), "more than 4096 x 4096"},
        // A sound of one sample a second: the intro's few seconds would last days.
        BrokenVideo{"SoundForDays", withFormatField(introBytes(), "auds", 12, 1), "would last longer than"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
