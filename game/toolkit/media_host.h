#pragma once
// The game's music, interface sounds and intro as the screens reach them,
// through the main window's ScreenHost::media(). The service itself is
// assets::MediaService.
#include <array>
#include <string>

namespace toolkit {

class MediaHost {
 public:
  // Plays one interface sound while effects are on; each sound cuts off the previous one.
  virtual void PlayEffect(const std::string& path) = 0;
  // Start-up: draws the random tracks (seeded with the time) and applies the
  // configuration's slots to the music and the effects, in that order.
  virtual void StartMusicAndEffects(const std::array<std::string, 7>& slots) = 0;
  // Random mode with the next random track.
  virtual void NextRandomTrack() = 0;
  // Plays the track the options screen's number shows.
  virtual void PlaySelectedTrack() = 0;
  // Plays the music once more (the playing track plays on), or stops it.
  virtual void PlayMusicAgain() = 0;
  virtual void StopMusic() = 0;
  // The effects switch: interface sounds on or off, the effects player opened or closed.
  virtual void SwitchEffects(bool on) = 0;
  // Whether the interface sounds are on now.
  virtual bool effectsOn() const = 0;

 protected:
  ~MediaHost() = default;
};

}  // namespace toolkit
