#pragma once
// Pictures decoded on a second core ahead of their use. The worker starts
// idle (start it early: a thread started while a library loads waits for the
// load), is given a list of files and decodes them from the end of the list,
// posting each picture to the owner's thread as it is done. Whoever asks for
// a picture takes it if it has arrived, and otherwise decodes it on the spot
// without waiting; the worker then leaves it out. The two share the work.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/sys/worker.h"

namespace gfx {

class PicturePrefetch {
 public:
  // `post` hands the decoded pictures to the thread that calls take().
  explicit PicturePrefetch(sys::Post post);
  // stop().
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // The files to decode; a second list is ignored.
  void start(std::vector<std::filesystem::path> files);
  // The picture of `file` as loadPicture gives it, PictureError included
  // (a picture the worker could not decode is decoded here again, so the
  // error names it as the caller does).
  Bitmap take(const std::filesystem::path& file, const std::string& nameForMessages);
  // Ends the worker after the picture in hand and lets the rest go.
  void stop();
  // How many pictures have arrived from the worker so far.
  int arrived() const { return arrived_; }

 private:
  // The worker's job for one file: its picture, or none when the caller has
  // it already or it cannot be decoded.
  std::optional<Bitmap> decode(const std::filesystem::path& file);
  // Claims a file for whichever side comes to it first; false when taken already.
  bool claim(const std::filesystem::path& file);

  sys::Post post_;
  bool started_ = false;
  bool stopped_ = false;
  // The owner's thread only: pictures arrived and not yet taken.
  std::map<std::filesystem::path, Bitmap> arrivedPictures_;
  int arrived_ = 0;
  std::mutex claimsMutex_;
  std::set<std::filesystem::path> claimed_;
  sys::Lifetime lifetime_;
  sys::Worker worker_;  // last: it ends before the members above go
};

}  // namespace gfx
