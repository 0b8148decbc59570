#pragma once
// Pictures decoded on a second core ahead of their use. The worker thread
// starts idle (start it early: a thread started while a library loads waits
// for the load), is given a list of files, decodes them from the end of the
// list, and ends when the list is done. Whoever asks for a picture takes it
// decoded, waits for it if the worker has it in hand, or decodes it on the
// spot if the worker has not come to it: the two share the work.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace gfx {

class PicturePrefetch {
 public:
  PicturePrefetch();
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // The files to decode; a second list is ignored.
  void start(std::vector<std::filesystem::path> files);
  // The picture of `file` as loadPicture gives it, PictureError included
  // (a picture the worker could not decode is decoded here again, so the
  // error names it as the caller does).
  Bitmap take(const std::filesystem::path& file, const std::string& nameForMessages);
  // Stops the worker after the picture in hand and lets the rest go.
  void stop();

 private:
  enum class State { Waiting, InHand, Decoded, Failed, Taken };
  struct Entry {
    State state = State::Waiting;
    Bitmap bitmap;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<std::filesystem::path>> files_;
  std::map<std::filesystem::path, Entry> entries_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace gfx
