// The intro video the build writes into DATA, played by media::Player into a
// display: one painting per picture when it is due, scaled to the display
// rectangle, on one clock with the sound, running to its end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "media/media_files.h"
#include "platform/media/player.h"
#include "platform/sys/cp1250.h"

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

  void showFrame(const std::uint32_t* pixels, int width, int height, int x, int y) override {
    double sum = 0;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < n; ++i)
      sum += ((pixels[i] >> 16) & 0xFF) + ((pixels[i] >> 8) & 0xFF) + (pixels[i] & 0xFF);
    frames.push_back({width, height, x, y, sum / (3.0 * n)});
  }
  void refreshIn(Millis delay) override { refreshAfter = delay; }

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

TEST_F(IntroVideoTest, LastsBetweenFiveAndTenSecondsAndStandsAtItsStart) {
  EXPECT_GE(player.length(), 5000);
  EXPECT_LE(player.length(), 10000);
  EXPECT_EQ(player.position(), 0);
}

TEST_F(IntroVideoTest, ShowsItsFirstPictureScaledToTheDisplayRectangleWithoutPlaying) {
  player.setDisplayRect({0, 0, 300, 200});
  player.setDisplay(&sink);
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
  player.setDisplayRect({0, 0, 277, 196});
  player.setDisplay(&sink);
  player.play();
  ASSERT_TRUE(sink.refreshAfter);
  EXPECT_LE(*sink.refreshAfter, 40) << "25 pictures a second";
  // Asking again before the next picture is due paints nothing.
  const std::size_t before = sink.frames.size();
  player.refreshVideo();
  EXPECT_EQ(sink.frames.size(), before);
  sink.runFor(player, 1000ms);
  // About 25 in a second: every picture, each once (a slow machine may skip some).
  EXPECT_GE(sink.frames.size(), 15u);
  EXPECT_LE(sink.frames.size(), 27u);
}

TEST_F(IntroVideoTest, StopHoldsThePictureAndPositionAndPlayResumes) {
  player.setDisplayRect({0, 0, 100, 70});
  player.setDisplay(&sink);
  player.play();
  sink.runFor(player, 500ms);
  player.stop();
  const Millis at = player.position();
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
  player.setDisplayRect({0, 0, 138, 98});
  player.setDisplay(&sink);
  player.play();
  sink.runFor(player, 12s);
  EXPECT_EQ(player.position(), player.length());
  EXPECT_FALSE(sink.refreshAfter);
  ASSERT_GT(sink.frames.size(), 100u);
  EXPECT_LT(sink.frames.front().brightness, 12);
  EXPECT_GT(sink.frames.back().brightness, 110) << "the last picture is the sunlit menu landscape";
  EXPECT_GT(sink.frames[sink.frames.size() / 2].brightness, 60);
  // Playing at the end starts it over.
  player.play();
  EXPECT_LT(player.position(), 100);
}

}  // namespace
