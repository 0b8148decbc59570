/*
 * Builds track file names, plays them through the player interface, and decides at each poll
 * whether a track has ended. MusicTimer does the deciding: random mode goes on to the next drawn
 * entry, single-track mode starts the open file again. Errors from opening or playing are caught
 * here and end in failed, so a broken track does not throw into the timer.
 */
#include "game/assets/music.h"

#include <exception>
#include <random>

namespace assets {

std::string trackFile(int track) { return "DATA\\Music\\" + std::to_string(track) + ".mid"; }

std::optional<int> trackOfText(const std::string& text) {
  for (int n = 1; n <= kTrackCount; ++n)
    if (text == std::to_string(n)) return n;
  return std::nullopt;
}

void MusicSequencer::DrawRandomTracks(std::uint32_t seed) {
  std::mt19937 generator(seed);
  // The remainder by 131 gives 0 to 130. PlayRandomTrack turns 0 into track 1, so two of the 131
  // values lead to track 1.
  for (int& entry : RandomTracks) entry = static_cast<int>(generator() % (kTrackCount + 1));
}

void MusicSequencer::failed(const std::exception& e) {
  // Closed even when a message was shown before: MusicTimer then finds isOpen false and does not
  // repeat a broken single track.
  player_.close();
  if (reported_) return;
  reported_ = true;
  report_(e.what());
}

bool MusicSequencer::TryOpenAndPlay() {
  try {
    player_.open();
    player_.play();
    return true;
  } catch (const std::exception& e) {
    failed(e);
    return false;
  }
}

void MusicSequencer::OpenAndPlay() { TryOpenAndPlay(); }

void MusicSequencer::PlayAgain() {
  if (!player_.isOpen()) return;
  try {
    player_.play();
  } catch (const std::exception& e) {
    failed(e);
  }
}

void MusicSequencer::PlayRandomTrack() {
  const int v = RandomTracks[static_cast<std::size_t>(RandomIndex)];
  player_.setFileName(trackFile(v >= 1 && v <= kTrackCount ? v : 1));
  randomFailuresInARow_ = TryOpenAndPlay() ? 0 : randomFailuresInARow_ + 1;
}

void MusicSequencer::PlaySelectedTrack(const std::string& label9) {
  player_.close();
  if (const auto n = trackOfText(label9)) player_.setFileName(trackFile(*n));
  OpenAndPlay();
}

std::optional<std::int64_t> MusicSequencer::QuietFor() const {
  if (mode_ == kModeRandom && RandomTracksAllFailed()) return kFailedMusicRest;
  if (quietFor_ <= 0) return std::nullopt;
  return quietFor_;
}

void MusicSequencer::MusicTimer() {
  const auto length = player_.length();
  const auto position = player_.position();
  const bool followed = mode_ == kModeRandom || mode_ == kModeSingleTrack;
  // A running track needs two readings, the later one further on: 1000 then 2000 of 90000 gives
  // 88000. The first tick after a restart, with lastPosition_ at -1, gives 0.
  quietFor_ = followed && player_.isOpen() && lastPosition_ >= 0 && position > lastPosition_ && position < length
                  ? length - position
                  : 0;
  lastPosition_ = position;
  switch (mode_) {
    case kModeNoMusic:
      player_.stop();
      break;
    case kModeRandom:
      // A track that could not be opened leaves the player closed, at "its end":
      // the next tick goes on with the next track, until every one has failed.
      if (position == length && !RandomTracksAllFailed()) {
        AdvanceRandomIndex();
        PlayRandomTrack();
        lastPosition_ = -1;
      }
      break;
    case kModeSingleTrack:
      // A closed player has nothing to repeat; it waits for another choice.
      if (position == length && player_.isOpen()) {
        player_.stop();
        PlayAgain();
        lastPosition_ = -1;
      }
      break;
    default:
      break;
  }
}

}  // namespace assets
