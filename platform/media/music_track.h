#pragma once
// The platform's MIDI player under SequencerDevice, one loaded track:
// SDL_mixer's music through FluidSynth on Linux, MCI's sequencer (the
// system's own MIDI synthesizer) on Windows.
#include <filesystem>
#include <memory>

namespace media {

class MusicTrack {
 public:
  // Loads the file for playing; throws DeviceError with the reason. Null when
  // the system has no MIDI output at all (Windows without a synthesizer).
  static std::unique_ptr<MusicTrack> load(const std::filesystem::path& file);
  virtual ~MusicTrack() = default;

  // Throws DeviceError with the reason when the track cannot start.
  virtual void playFromStart() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void halt() = 0;
  // Playing or paused: not yet at its end nor halted.
  virtual bool playing() const = 0;
};

}  // namespace media
