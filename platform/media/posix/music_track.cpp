/*
 * Loads a MIDI file with SDL_mixer and hands it out as a track that owns the loaded music and
 * frees it when destroyed. Starting names that music, but the other controls act on whatever the
 * mixer is playing.
 */
#include "platform/media/music_track.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/media/device_error.h"

namespace media {
namespace {

// The mixer's one music stream; the lease (AudioDevice::Music) makes sure
// only one track at a time uses it.
class MixerTrack final : public MusicTrack {
 public:
  explicit MixerTrack(Mix_Music* music) : music_(music) {}
  ~MixerTrack() override { Mix_FreeMusic(music_); }
  MixerTrack(const MixerTrack&) = delete;
  MixerTrack& operator=(const MixerTrack&) = delete;

  void playFromStart() override {
    // Zero loops plays the track once, so playing() turns false at its end.
    if (Mix_PlayMusic(music_, 0) != 0)
      throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
  }
  void pause() override { Mix_PauseMusic(); }
  void resume() override { Mix_ResumeMusic(); }
  void halt() override { Mix_HaltMusic(); }
  // SDL_mixer also counts paused music as playing, as the interface requires.
  bool playing() const override { return Mix_PlayingMusic() != 0; }

 private:
  Mix_Music* music_;
};

}  // namespace

std::unique_ptr<MusicTrack> MusicTrack::load(const std::filesystem::path& file) {
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
  return std::make_unique<MixerTrack>(music);
}

}  // namespace media
