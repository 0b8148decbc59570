#include "platform/media/player.h"
#include "platform/media/report_once.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "media/media_files.h"
#include "platform/sys/cp1250.h"
#include "sys/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_media;
using media::DeviceError;
using media::Millis;
using media::Player;

// Waits, in real time, until the condition holds or the time is up.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
  // A steady clock keeps the deadline right if the system time is changed. The condition is tested
  // before the deadline on each round, so it is tried at least once, and once more after the last
  // sleep.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A short MIDI tune: a C major arpeggio over 300 ms at the default tempo.
std::string shortTune() {
  // The three deltas of 96 add up to 288 ticks; at 480 ticks a quarter note and the MIDI default
  // of 500 ms a quarter, that is 288 / 480 * 500 = 300 ms. The other events have a delta of 0 and
  // add no time.
  return smf(0, 480,
             {track({event(0, {0xC0, 0}), noteOn(0, 60), noteOn(96, 64), noteOn(96, 67), noteOff(96, 60),
                     noteOff(0, 64), noteOff(0, 67), endOfTrack(0)})});
}

// Players on SDL's dummy audio driver: silent, but playing in real time.
// Chosen here so that no test sounds through a real card.
class PlayerTest : public testing::Test {
 protected:
  // Writes the file and returns its name as the game gives names: CP1250.
  std::string file(const std::string& utf8Name, std::string_view content) const {
    folder.touch(utf8Name, content);
    return sys::cp1250::fromUtf8((folder.path() / utf8Name).string());
  }
  // Builds the name the same way as file() but writes nothing, so an open has to fail because the
  // file is absent.
  std::string missing(const std::string& utf8Name) const {
    return sys::cp1250::fromUtf8((folder.path() / utf8Name).string());
  }

  // Members are constructed in this order and destroyed in reverse, so the driver is chosen before
  // the device exists and the folder outlasts the device. Keep driver ahead of audio.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  testing_sys::TempFolder folder;
  media::AudioDevice audio;
};

struct OpenFailure {
  const char* name;
  const char* fileName;                // UTF-8, in the test's folder
  std::optional<std::string> content;  // nullopt: the file does not exist
  const char* reason;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

class PlayerOpenFailureTest : public PlayerTest, public testing::WithParamInterface<OpenFailure> {};

TEST_P(PlayerOpenFailureTest, RaisesDeviceErrorNamingTheFile) {
  const OpenFailure& c = GetParam();
  Player player(audio);
  // A good file is opened first, so that the checks after the failure can tell whether the failed
  // open let go of it.
  player.setFileName(file("ok.wav", toneWav(50, 440)));
  player.open();
  player.setFileName(c.content ? file(c.fileName, *c.content) : missing(c.fileName));
  try {
    player.open();
    FAIL() << "open() succeeded";
  } catch (const DeviceError& e) {
    const std::string what = e.what();
    // The player was given the name in CP1250, but it is looked for here in UTF-8, so the message
    // has to carry the name converted back.
    EXPECT_NE(what.find(c.fileName), std::string::npos) << what;
    EXPECT_NE(what.find(c.reason), std::string::npos) << what;
  }
  // The file open before has been closed by the attempt.
  EXPECT_FALSE(player.isOpen());
  // A closed player gives 0 for both, so a caller waiting for the position to reach the length is
  // not left waiting after a failed open.
  EXPECT_EQ(player.position(), player.length());
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerOpenFailureTest,
    testing::Values(OpenFailure{"MissingWave", "brak_dźwięku.wav", std::nullopt, "does not exist"},
                    OpenFailure{"MissingMidi", "Muzyka/7.mid", std::nullopt, "does not exist"},
                    OpenFailure{"GarbageWave", "zepsuty.wav", "this is no sound at all", "cannot be read"},
                    OpenFailure{"GarbageMidi", "zepsuty.mid", "RIFF is not a tune", "not a valid MIDI file"},
                    OpenFailure{"GarbageVideo", "intro.avi", "RIFF....AVI ", "cannot be read"},
                    OpenFailure{"UnknownKind", "muzyka.mp3", "ID3", "no media device"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerTest, OpenWithoutFileNameFails) {
  Player player(audio);
  EXPECT_THROW(player.open(), DeviceError);
}

TEST_F(PlayerTest, ResolvesTheNameWithoutRegardToLetterCase) {
  folder.touch("Dźwięki/click.wav", toneWav(50, 440));
  Player player(audio);
  // Differs from the file on disk in its backslashes and in the case of Polish letters too, so
  // folding ASCII letters alone would not find it.
  player.setFileName(sys::cp1250::fromUtf8(folder.path().string()) + "\\DŹWIĘKI\\CLICK.WAV"_cp.str());
  player.open();
  EXPECT_TRUE(player.isOpen());
}

struct WaveFormat {
  const char* name;
  int rate, channels, bits, millis;
};

void PrintTo(const WaveFormat& f, std::ostream* os) { *os << f.name; }

class WaveLengthTest : public PlayerTest, public testing::WithParamInterface<WaveFormat> {};

TEST_P(WaveLengthTest, EqualsTheDuration) {
  const WaveFormat& f = GetParam();
  Player player(audio);
  player.setFileName(file("tone.wav", toneWav(f.millis, 440, f.rate, f.channels, f.bits)));
  player.open();
  EXPECT_EQ(player.length(), f.millis);
  EXPECT_EQ(player.position(), 0);
}

// Each duration is a whole number of sample frames, for example 22050 * 500 / 1000 = 11025, so the
// length can be compared exactly, without rounding.
INSTANTIATE_TEST_SUITE_P(Formats, WaveLengthTest,
                         testing::Values(WaveFormat{"CdStereo", 44100, 2, 16, 200},
                                         WaveFormat{"Mono8Bit22k", 22050, 1, 8, 500},
                                         WaveFormat{"Mono11k", 11025, 1, 16, 1000},
                                         WaveFormat{"Stereo48k", 48000, 2, 16, 250},
                                         WaveFormat{"Telephone", 8000, 1, 8, 125}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerTest, PositionEqualsLengthOnceTheSoundHasEnded) {
  Player player(audio);
  player.setFileName(file("click.wav", toneWav(150, 440)));
  player.open();
  player.play();
  EXPECT_LT(player.position(), player.length());
  ASSERT_TRUE(eventually([&] { return player.position() == player.length(); }));
  // Only a fault could move it on from its end: a slow machine waiting longer cannot fail this.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(player.position(), 150);
  // Playing at the end starts over.
  player.play();
  EXPECT_LT(player.position(), 100);
}

TEST_F(PlayerTest, StopFreezesThePositionAndPlayResumes) {
  Player player(audio);
  player.setFileName(file("long.wav", toneWav(700, 440)));
  player.open();
  player.play();
  ASSERT_TRUE(eventually([&] { return player.position() >= 150; }));
  player.stop();
  const Millis stoppedAt = player.position();
  EXPECT_LT(stoppedAt, 600);
  // Only a fault could move it meanwhile: a slow machine waiting longer cannot fail this.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(player.position(), stoppedAt);

  player.play();
  EXPECT_GE(player.position(), stoppedAt);
  ASSERT_TRUE(eventually([&] { return player.position() == player.length(); }));
}

TEST_F(PlayerTest, ClosedPlayerReportsNothingAndRefusesToPlay) {
  Player player(audio);
  player.setFileName(file("click.wav", toneWav(100, 440)));
  player.open();
  player.close();
  EXPECT_FALSE(player.isOpen());
  EXPECT_EQ(player.length(), 0);
  EXPECT_EQ(player.position(), 0);
  // Stopping a closed player must do nothing and not throw, unlike playing it.
  player.stop();
  EXPECT_THROW(player.play(), DeviceError);
}

TEST_F(PlayerTest, MidiPlaysToItsEnd) {
  Player music(audio);
  music.setFileName(file("1.mid", shortTune()));
  music.open();
  EXPECT_EQ(music.length(), 300);
  music.play();
  EXPECT_LT(music.position(), music.length());
  ASSERT_TRUE(eventually([&] { return music.position() == music.length(); }));
  // Played again from the start, the way a repeated track is.
  music.stop();
  music.play();
  EXPECT_LT(music.position(), music.length());
}

TEST_F(PlayerTest, StoppedMidiKeepsItsPosition) {
  Player music(audio);
  music.setFileName(file("1.mid", shortTune()));
  music.open();
  music.play();
  ASSERT_TRUE(eventually([&] { return music.position() > 0; }));
  music.stop();
  const Millis stoppedAt = music.position();
  EXPECT_LT(stoppedAt, music.length());
  // Only a fault could move it meanwhile: a slow machine waiting longer cannot fail this.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(music.position(), stoppedAt);
}

TEST_F(PlayerTest, OnlyOnePlayerHasAMidiOpen) {
  const std::string tune = file("1.mid", shortTune());
  Player first(audio), second(audio);
  first.setFileName(tune);
  second.setFileName(tune);
  first.open();
  // Both players share one device, and the first holds its MIDI. The same call succeeds after
  // first.close(), so the refused open must leave the second player usable.
  EXPECT_THROW(second.open(), DeviceError);
  first.close();
  second.open();
  EXPECT_TRUE(second.isOpen());
}

TEST_F(PlayerTest, SoundAndMusicPlayTogether) {
  Player music(audio), effects(audio);
  music.setFileName(file("1.mid", shortTune()));
  effects.setFileName(file("click.wav", toneWav(100, 440)));
  music.open();
  music.play();
  effects.open();
  effects.play();
  // Both checks must come while the 100 ms click and the 300 ms tune are still sounding.
  EXPECT_LT(music.position(), music.length());
  EXPECT_LT(effects.position(), effects.length());
}

}  // namespace

namespace {

// A driver chosen by name is used or fails; no choice, or an empty one, lets
// the silent driver stand in where no other works.
TEST(PlayerWithoutSound, OnlyADriverChosenByNameCanLeaveTheGameWithoutSound) {
  for (const char* chosen : {"no_such_driver", ""}) {
    SCOPED_TRACE(chosen);
    const bool opens = *chosen == '\0';
    // Set before the device is constructed, with a new device each round, so that neither round
    // inherits the other's driver.
    ScopedEnv driver("SDL_AUDIODRIVER", chosen);
    testing_sys::TempFolder folder;
    folder.touch("click.wav", toneWav(50, 440));
    media::AudioDevice audio;
    Player player(audio);
    player.setFileName((folder.path() / "click.wav").string());
    // Opening and playing share one try block: the failure may come from either, as long as it
    // names the file.
    try {
      player.open();
      player.play();
      EXPECT_TRUE(opens) << "open() succeeded";
    } catch (const DeviceError& e) {
      EXPECT_FALSE(opens) << e.what();
      EXPECT_NE(std::string(e.what()).find("click.wav"), std::string::npos) << e.what();
    }
    EXPECT_EQ(audio.isOpen(), opens);
  }
}

TEST(ReportOnce, AFileThatFailedIsReportedOnceThenLeftOut) {
  media::ReportOnce broken;
  int tries = 0;
  auto fail = [&] {
    ++tries;
    throw DeviceError("Cannot open \"najazd.wav\"");
  };
  EXPECT_THROW(broken.attempt("najazd.wav", fail), DeviceError);
  EXPECT_NO_THROW(broken.attempt("najazd.wav", fail));
  // Still one try: the second attempt did not run the action at all, rather than running it and
  // hiding the error.
  EXPECT_EQ(tries, 1);
  int played = 0;
  // Failures are kept by name, so the broken file does not hold back another one.
  broken.attempt("click.wav", [&] { ++played; });
  broken.attempt("click.wav", [&] { ++played; });
  EXPECT_EQ(played, 2) << "a file that plays is played every time";
}

}  // namespace
