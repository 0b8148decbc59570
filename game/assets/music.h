#pragma once
// The background music's sequencing: random tracks drawn once a run, one
// chosen track repeated, or none, steered by polling the player from the main
// window's Music timer. A plain class over a small player interface, so the
// rules are tested without sound. While a track runs, nothing can change
// before its end, so the timer may sleep until then (QuietFor).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace assets {

inline constexpr int kTrackCount = 130;
inline constexpr int kRandomEntries = 144;

// The music modes of the options screen's MusicMode.
inline constexpr int kModeUnset = 0;
inline constexpr int kModeNoMusic = 1;
inline constexpr int kModeRandom = 2;
inline constexpr int kModeSingleTrack = 3;

// How long random mode rests, in milliseconds, once every track has failed.
inline constexpr std::int64_t kFailedMusicRest = 60'000;

// What the music needs of a media player; media::Player has it all.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void setFileName(std::string windowsPathCp1250) = 0;
  virtual void open() = 0;   // throws on a file that cannot be opened
  virtual void close() = 0;
  virtual void play() = 0;   // throws when nothing is open
  virtual void stop() = 0;
  virtual bool isOpen() const = 0;
  virtual std::int64_t length() const = 0;
  virtual std::int64_t position() const = 0;
};

// DATA\Music\<n>.mid
std::string trackFile(int track);
// The track a "1".."130" text names; none for any other text ("01", "1 ", "131").
std::optional<int> trackOfText(const std::string& text);

class MusicSequencer {
 public:
  // `mode` is the options screen's MusicMode, read on every tick. `report`
  // shows an error to the player (the application's error message).
  MusicSequencer(MusicPlayer& player, const int& mode, std::function<void(const std::string&)> report)
      : player_(player), mode_(mode), report_(std::move(report)) {}

  std::array<int, kRandomEntries> RandomTracks{};
  int RandomIndex = 0;

  // Fills RandomTracks with values 0 to 130 from a generator seeded with `seed`
  // (the game passes the current time in seconds).
  void DrawRandomTracks(std::uint32_t seed);
  void AdvanceRandomIndex() { RandomIndex = RandomIndex + 1 == kRandomEntries ? 1 : RandomIndex + 1; }

  // Plays the track of the RandomTracks entry at RandomIndex (entry value 0: track 1).
  void PlayRandomTrack();
  // Plays the track the options screen's Label9 shows; another text keeps the file as it was.
  void PlaySelectedTrack(const std::string& label9);
  // Opens the player's current file and plays it.
  void OpenAndPlay();
  // Plays the open file once more (a playing one plays on).
  void PlayAgain();
  void Stop() { player_.stop(); }

  // The Music timer's tick: two status reads, and a stop in mode 1.
  void MusicTimer();
  // After a tick: how long no tick can change anything, in milliseconds. A
  // track seen running since the tick before changes nothing until its end;
  // one that does not run (stopped, or waiting for the sound device, which
  // only a look at its position starts) is polled on. Random mode with every
  // track failing rests (kFailedMusicRest) until another choice wakes it.
  std::optional<std::int64_t> QuietFor() const;

 private:
  // Opens and plays the player's file; false when that failed.
  bool TryOpenAndPlay();
  // A failure is shown once a run; the music goes on without it.
  void failed(const std::exception& e);
  // Every entry in turn has failed since the last track that played: random
  // mode rests until another choice of music (every track may be broken).
  bool RandomTracksAllFailed() const { return randomFailuresInARow_ >= kRandomEntries - 1; }

  MusicPlayer& player_;
  const int& mode_;
  std::function<void(const std::string&)> report_;
  bool reported_ = false;
  // The last tick's reading, to tell a running track.
  std::int64_t lastPosition_ = -1;
  std::int64_t quietFor_ = 0;
  int randomFailuresInARow_ = 0;
};

}  // namespace assets
