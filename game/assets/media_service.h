#pragma once
// The game's media: the music's sequencing, the interface sounds, the intro
// video and their one-message failure reporting. Owned by the main window,
// whose timers drive it; the screens reach it through toolkit::MediaHost.
#include <array>
#include <memory>
#include <string>

#include "game/assets/music.h"
#include "game/toolkit/media_host.h"
#include "game/toolkit/video_panel.h"
#include "platform/media/player.h"
#include "platform/media/report_once.h"
#include "platform/ui/timer.h"

namespace ui {
class Application;
}

namespace assets {

class TfOptions;

class MediaService final : public toolkit::MediaHost {
  // The sound device outlives the players.
  media::AudioDevice audio_;
  media::ReportOnce brokenEffects_;

 public:
  // The main window's timers this service runs on.
  struct Timers {
    ui::Timer& music;      // "Music": follows the playing track
    ui::Timer& intro;      // "VideoTimer": starts the intro and ends it
    ui::Timer& soundRest;  // lets the sound device rest after the last sound
  };
  // Starts opening the sound system in the background at once: its first
  // open is slow, and runs beside the window's set-up and the loading.
  MediaService(ui::Application& app, Timers timers);

  // The controls the media serve, made after the service: the intro's panel
  // and the options screen (its music mode and track number). Opens the
  // first track and the intro without playing them; a file that cannot be
  // opened is reported at the intro's first tick.
  void attach(toolkit::VideoPanel& panel, TfOptions& options);

  void PlayEffect(const std::string& path) override;
  void StartMusicAndEffects(const std::array<std::string, 7>& slots) override;
  void NextRandomTrack() override;
  void PlaySelectedTrack() override;
  void PlayMusicAgain() override;
  void StopMusic() override;
  void SwitchEffects(bool on) override;

  // Lets the sound device rest once it has been silent for a while.
  void RestSoundLater();
  void PlayRandomTrack() { music_->PlayRandomTrack(); }
  void MusicTimer() { music_->MusicTimer(); }
  // The intro's tick: its twelve starts, then its end when it has played.
  void VideoTimerTimer();
  // The end of the intro: the effects player serves the interface sounds from
  // now on, and a message held back while the intro played is shown.
  void EndIntro();
  MusicSequencer& music() { return *music_; }
  // The failure that waits for the intro's end to be shown; empty when none does.
  const std::string& heldMessage() const { return heldError_; }

  // Interface sounds on; written only by the configuration at start and the options' OK.
  bool EffectsOn = false;
  bool effectsOn() const override { return EffectsOn; }
  // How many times the intro video has been started, up to 12.
  int IntroStarts = 0;
  media::Player Efekty;     // the interface sounds and the intro
  media::Player MusicPlay;  // the music

 private:
  // Shows a media error once a run, so a missing file is not reported on
  // every tick. While the intro plays the box waits for its end: a box would
  // stand over a black window with the intro's sound behind it.
  void reportMediaError(const std::string& text);
  // The music changed: the music timer looks again soon.
  void wakeMusicTimer();

  ui::Application& app_;
  Timers timers_;
  toolkit::VideoPanel* panel_ = nullptr;
  TfOptions* options_ = nullptr;
  bool mediaErrorShown_ = false;
  std::string heldError_;  // reported while the intro played, shown at its end
  // The effects switch closed the effects player: an intro still running ends.
  bool effectsClosed_ = false;
  // A file that failed to open while the window was created, shown at the first tick.
  std::string pendingError_;
  static constexpr int kIntroStarts = 12;
  std::unique_ptr<MusicPlayer> musicPlayer_;
  std::unique_ptr<MusicSequencer> music_;
};

}  // namespace assets
