// Windows without a sound output (as Wine is here, with no sound device given
// to it): the first sound or track that finds out is told (the one message
// the player sees); after that every sound, track and video plays on in
// silence, keeping its time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "media/media_files.h"
#include "platform/media/player.h"
#include "sys/temp_folder.h"

namespace {

using media::DeviceError;
using media::Player;

// A one-second tune: 120 beats a minute, two quarter notes.
std::string secondLongTune() {
  using namespace testing_media;
  return smf(0, 96, {track({tempo(0, 500000), noteOn(0, 60), noteOff(96, 60), noteOn(0, 64), noteOff(96, 64),
                            endOfTrack(0)})});
}

// Waits (up to ten seconds) until the player has played to its end.
bool playsToItsEnd(const Player& p) {
  for (int i = 0; i < 1000 && p.position() < p.length(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return p.position() == p.length();
}

// Whichever kind of file asks first, it alone hears that there is no device.
TEST(SilentDevice, TheFirstSoundIsToldThereIsNoDeviceAndTheRestPlayInSilence) {
  struct Case {
    const char* first;   // the file whose play asks for the device first
    const char* second;  // another, played afterwards
    const char* told;    // what the first hears
  } cases[] = {{"click.wav", "1.mid", "no sound device"}, {"1.mid", "click.wav", "no MIDI device"}};
  testing_sys::TempFolder folder;
  folder.touch("click.wav", testing_media::toneWav(120, 440));
  folder.touch("1.mid", secondLongTune());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    media::AudioDevice audio;
    Player first(audio), second(audio);
    first.setFileName((folder.path() / c.first).string());
    second.setFileName((folder.path() / c.second).string());
    int told = 0;
    auto attempt = [&](Player& p) {
      try {
        p.open();
        p.play();
      } catch (const DeviceError& e) {
        ++told;
        EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.first), std::string::npos) << e.what();
      }
    };
    attempt(first);
    EXPECT_EQ(told, 1);
    attempt(first);
    attempt(second);
    EXPECT_EQ(told, 1) << "only the first sound is told";
    EXPECT_FALSE(audio.closeIfSilent()) << "a MIDI open keeps the device";
    for (Player* p : {&first, &second}) {
      EXPECT_GT(p->length(), 100);
      EXPECT_TRUE(playsToItsEnd(*p)) << p->fileName();
    }
  }
}

// The sounds are decoded whole into the output's format, whatever theirs.
TEST(SilentDevice, AWavesLengthIsThatOfItsSoundInAnyPcmFormat) {
  testing_sys::TempFolder folder;
  folder.touch("a.wav", testing_media::toneWav(250, 440, 22050, 2, 16));
  folder.touch("b.wav", testing_media::toneWav(500, 440, 11025, 1, 8));
  folder.touch("bad.wav", "RIFF....WAVEnothing");
  media::AudioDevice audio;
  Player p(audio);
  p.setFileName((folder.path() / "a.wav").string());
  p.open();
  EXPECT_EQ(p.length(), 250);
  p.setFileName((folder.path() / "b.wav").string());
  p.open();
  EXPECT_EQ(p.length(), 500);
  p.setFileName((folder.path() / "bad.wav").string());
  EXPECT_THROW(p.open(), DeviceError);
}

TEST(SilentDevice, ABackgroundOpenHandsOverAtOnce) {
  media::AudioDevice audio;
  std::vector<std::function<void()>> posted;
  bool opened = false;
  audio.openInBackground([&](std::function<void()> f) { posted.push_back(std::move(f)); }, [&] { opened = true; });
  ASSERT_EQ(posted.size(), 1u);
  posted.front()();
  EXPECT_TRUE(opened);
}

}  // namespace
