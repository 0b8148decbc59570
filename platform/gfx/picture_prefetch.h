#pragma once
// Pictures decoded on other cores ahead of their use, by workers at the
// normal priority (their owner waits for them in the end). They start idle
// (start them early: a thread started while a library loads waits for the
// load), are given a list of files and decode them from the end of the list.
// Whoever asks for a picture takes it if a worker has done it, waits for it
// if a worker has it in hand, and otherwise decodes it on the spot (take) or
// leaves it to the workers for later (takeIfDone); the workers then leave out
// what was taken. No picture is decoded twice. The owner's thread hears of
// each picture done through its loop (arrived()).
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/stored_picture.h"
#include "platform/sys/worker.h"

namespace gfx {

class PicturePrefetch {
 public:
  // `post` tells the thread that calls take() of the pictures done.
  explicit PicturePrefetch(sys::Post post);
  // stop().
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // The files to decode; a second list is ignored.
  void start(std::vector<std::filesystem::path> files);
  // The picture of `file` as loadStoredPicture gives it, PictureError
  // included (a picture the worker could not decode is decoded here again,
  // so the error names it as the caller does).
  LoadedPicture take(const std::filesystem::path& file, const std::string& nameForMessages);
  // The picture of `file` when a worker has decoded it (waiting for one in
  // hand); nothing when no worker has come to it yet, or it failed there: it
  // is then left to them, and take() gives it later.
  std::optional<LoadedPicture> takeIfDone(const std::filesystem::path& file);
  // Ends the workers after the pictures in hand and lets the rest go.
  void stop();
  // How many pictures the worker has done, as the owner's loop has heard so far.
  int arrived() const { return arrived_; }

 private:
  static constexpr int kWorkers = 3;
  void decodeFromTheEnd(const std::vector<std::filesystem::path>& files, const sys::Worker& worker);

  sys::Post post_;
  bool started_ = false;
  bool stopped_ = false;
  int arrived_ = 0;  // the owner's thread only
  std::mutex mutex_;
  std::condition_variable done_;
  // Files either side has come to; the worker's are in `inHand_` until done.
  std::set<std::filesystem::path> claimed_;
  std::set<std::filesystem::path> inHand_;
  // What the worker has done and nobody has taken: no pixels where it failed.
  std::map<std::filesystem::path, LoadedPicture> decoded_;
  sys::Lifetime lifetime_;
  std::vector<std::unique_ptr<sys::Worker>> workers_;  // last: they end before the members above go
};

}  // namespace gfx
