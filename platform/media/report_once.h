#pragma once
// Interface sounds are played on every hover and click: a sound file that
// cannot be played (missing, empty, damaged, a folder in its place) would
// raise the same error on each of them and make the game unusable. This
// remembers the files that failed, so each is reported once per run and then
// left out in silence.
//
//   media::ReportOnce broken;
//   broken.attempt(path, [&] { player.setFileName(path); player.open(); player.play(); });
#include <set>
#include <string>
#include <utility>

#include "platform/media/device_error.h"

namespace media {

class ReportOnce {
 public:
  // Runs `play` unless `file` failed before. A DeviceError it raises marks
  // the file and goes on to the caller, this once.
  template <class Play>
  void attempt(const std::string& file, Play&& play) {
    if (failed_.contains(file)) return;
    try {
      std::forward<Play>(play)();
    } catch (const DeviceError&) {
      failed_.insert(file);
      throw;
    }
  }

  bool hasFailed(const std::string& file) const { return failed_.contains(file); }

 private:
  std::set<std::string> failed_;
};

}  // namespace media
