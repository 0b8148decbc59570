#include "platform/media/music_track.h"

#include <SDL.h>

#include <string>

#include "platform/media/device_error.h"
#include "platform/media/posix/mixer_library.h"

namespace media {
namespace {

// The mixer's one music stream; the lease (AudioDevice::Music) makes sure
// only one track at a time uses it.
class MixerTrack final : public MusicTrack {
 public:
  MixerTrack(const mixer::Library& mix, Mix_Music* music) : mix_(mix), music_(music) {}
  ~MixerTrack() override { mix_.FreeMusic(music_); }
  MixerTrack(const MixerTrack&) = delete;
  MixerTrack& operator=(const MixerTrack&) = delete;

  void playFromStart() override {
    if (mix_.PlayMusic(music_, 0) != 0)
      throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
  }
  void pause() override { mix_.PauseMusic(); }
  void resume() override { mix_.ResumeMusic(); }
  void halt() override { mix_.HaltMusic(); }
  bool playing() const override { return mix_.PlayingMusic() != 0; }

 private:
  const mixer::Library& mix_;
  Mix_Music* music_;
};

}  // namespace

std::unique_ptr<MusicTrack> MusicTrack::load(const std::filesystem::path& file) {
  // The music's output is open (AudioDevice::readyForMusic), so the mixer is loaded.
  std::string why;
  const mixer::Library* mix = mixer::load(&why);
  if (!mix) throw DeviceError("the MIDI file cannot be played (" + why + ")");
  Mix_Music* music = mix->LoadMUS(file.c_str());
  if (!music) throw DeviceError(std::string("the MIDI file cannot be played (") + Mix_GetError() + ")");
  return std::make_unique<MixerTrack>(*mix, music);
}

}  // namespace media
