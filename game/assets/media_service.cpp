#include "game/assets/media_service.h"

#include <cstdint>
#include <ctime>
#include <utility>

#include "game/assets/config_file.h"
#include "game/assets/options.h"
#include "game/toolkit/skinned_button.h"
#include "platform/sys/freed_memory.h"
#include "platform/ui/application.h"

namespace assets {
namespace {

// The music player as the music's rules see it.
class MusicPlayerOf final : public MusicPlayer {
 public:
  explicit MusicPlayerOf(media::Player& p) : p_(p) {}
  void setFileName(std::string name) override { p_.setFileName(std::move(name)); }
  void open() override { p_.open(); }
  void close() override { p_.close(); }
  void play() override { p_.play(); }
  void stop() override { p_.stop(); }
  bool isOpen() const override { return p_.isOpen(); }
  std::int64_t length() const override { return p_.length(); }
  std::int64_t position() const override { return p_.position(); }

 private:
  media::Player& p_;
};

constexpr const char* kIntroFile = "DATA\\intro.avi";

}  // namespace

MediaService::MediaService(ui::Application& app, Timers timers)
    : Efekty(audio_), MusicPlay(audio_), app_(app), timers_(timers) {
  // Sounds asked for while the sound system opens wait in their players, and
  // start once it is there.
  audio_.openInBackground(app.poster(), [this] {
    for (const media::Player* p : {&MusicPlay, &Efekty}) p->position();
  });
}

void MediaService::attach(toolkit::VideoPanel& panel, TfOptions& options) {
  panel_ = &panel;
  options_ = &options;
  panel.setPlayer(&Efekty);
  musicPlayer_ = std::make_unique<MusicPlayerOf>(MusicPlay);
  music_ = std::make_unique<MusicSequencer>(*musicPlayer_, options.MusicMode,
                                            [this](const std::string& text) { reportMediaError(text); });
  // Once the sound system rests, what it and the sounds held (the intro's
  // sound among them) goes back to the system too.
  timers_.soundRest.onTimer = [this] {
    if (!audio_.closeIfSilent()) return;
    timers_.soundRest.setEnabled(false);
    sys::releaseFreedMemory();
  };
  // Without a track to follow the poll changes nothing: the timer sleeps until
  // something starts the music again. With the music off the track is closed
  // too, so the sound device can rest; every way back to music opens a track.
  // A running track needs no look before its end: the timer sleeps until then.
  timers_.music.onTimer = [this] {
    MusicTimer();
    const int mode = options_->MusicMode;
    if (mode == kModeNoMusic) MusicPlay.close();
    timers_.music.setDormant(mode != kModeRandom && mode != kModeSingleTrack);
    if (const auto quiet = music_->QuietFor()) timers_.music.sleepFor(*quiet);
  };
  timers_.intro.onTimer = [this] { VideoTimerTimer(); };

  // Both players open their first files without playing. A missing file is
  // shown once when the loop runs, and the game plays on without it.
  MusicPlay.setFileName(trackFile(1));
  Efekty.setFileName(kIntroFile);
  for (media::Player* p : {&MusicPlay, &Efekty}) {
    try {
      p->open();
    } catch (const media::DeviceError& e) {
      pendingError_ = e.what();
    }
  }
}

void MediaService::PlayEffect(const std::string& path) {
  if (!EffectsOn) return;
  Efekty.close();
  // A sound that cannot be played is reported once, then left out in silence.
  brokenEffects_.attempt(path, [&] {
    Efekty.setFileName(path);
    Efekty.open();
    Efekty.play();
  });
  RestSoundLater();
}

void MediaService::RestSoundLater() {
  timers_.soundRest.setEnabled(false);  // a whole rest period from now
  timers_.soundRest.setEnabled(true);
}

void MediaService::reportMediaError(const std::string& text) {
  if (mediaErrorShown_) return;
  mediaErrorShown_ = true;
  if (timers_.intro.enabled()) {
    heldError_ = text;
    return;
  }
  app_.showException(text);
}

void MediaService::wakeMusicTimer() {
  timers_.music.setDormant(false);
  timers_.music.sleepFor(0);
}

void MediaService::StartMusicAndEffects(const std::array<std::string, 7>& slots) {
  wakeMusicTimer();
  music_->DrawRandomTracks(static_cast<std::uint32_t>(std::time(nullptr)));
  auto& mode = options_->MusicMode;
  if (slots[0] == "1") {
    MusicPlay.stop();
    mode = kModeNoMusic;
  }
  if (slots[1] == "1") {
    mode = kModeRandom;
    music_->RandomIndex = 1;
    music_->PlayRandomTrack();
  }
  if (slots[2] == "1") {
    mode = kModeSingleTrack;
    MusicPlay.close();
    if (const auto track = trackOfText(slots[6])) MusicPlay.setFileName(trackFile(*track));
    music_->OpenAndPlay();
  }
  if (slots[4] == "1") SwitchEffects(true);
  if (slots[4] == "0") SwitchEffects(false);
}

void MediaService::NextRandomTrack() {
  wakeMusicTimer();
  options_->MusicMode = kModeRandom;
  music_->AdvanceRandomIndex();
  music_->PlayRandomTrack();
}

void MediaService::PlaySelectedTrack() {
  wakeMusicTimer();
  music_->PlaySelectedTrack(options_->Label9->caption());
}

void MediaService::PlayMusicAgain() {
  wakeMusicTimer();
  music_->PlayAgain();
}

void MediaService::StopMusic() {
  MusicPlay.stop();
  timers_.music.sleepFor(0);  // the music changed: look again soon
}

void MediaService::SwitchEffects(bool on) {
  EffectsOn = on;
  effectsClosed_ = !on;
  if (!on) return Efekty.close();
  // The intro reopened after its starts are used up would stand still at its
  // first picture: it ends now instead, and the player opens for the sounds.
  if (timers_.intro.enabled() && IntroStarts == kIntroStarts) EndIntro();
  try {
    Efekty.open();
  } catch (const media::DeviceError& e) {
    reportMediaError(e.what());
  }
}

void MediaService::VideoTimerTimer() {
  if (!pendingError_.empty()) reportMediaError(std::exchange(pendingError_, {}));
  if (IntroStarts != kIntroStarts) {
    // Closed by the effects switch, the intro is not opened again: the starts
    // left are only counted, so it ends silently at the tick after them.
    if (effectsClosed_) {
      ++IntroStarts;
      return;
    }
    try {
      Efekty.open();
    } catch (const media::DeviceError& e) {
      reportMediaError(e.what());
      return EndIntro();
    }
    panel_->show();
    Efekty.setDisplay(panel_);
    panel_->setAlign(ui::Align::Client);
    Efekty.setDisplayRect({0, 0, panel_->width(), panel_->height()});
    ++IntroStarts;
    try {
      Efekty.play();
    } catch (const media::DeviceError& e) {
      // No sound device: told once the intro is over, and the pictures play on without sound.
      reportMediaError(e.what());
    }
  }
  if (effectsClosed_ || Efekty.position() == Efekty.length()) EndIntro();
}

void MediaService::EndIntro() {
  Efekty.setFileName(toolkit::kClickSound);
  Efekty.stop();
  // The intro's sound, read whole, and its picture go with it: every sound
  // after it opens the player again.
  Efekty.close();
  Efekty.setDisplay(nullptr);
  panel_->setAlign(ui::Align::None);
  panel_->hide();
  timers_.intro.setEnabled(false);
  // The intro's sound is over: the device may rest until the next sound.
  RestSoundLater();
  if (!heldError_.empty()) app_.showException(std::exchange(heldError_, {}));
}

}  // namespace assets
