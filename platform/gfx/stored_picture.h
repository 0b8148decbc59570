#pragma once
// A picture kept as its file's bytes once a full decode has shown it sound,
// and decoded again when a control shows it: a picture that nobody shows
// holds no pixels. The controls that show the same file share it, and share
// its pixels while any of them holds them. Used on one thread.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gfx/bitmap.h"

namespace gfx {

class StoredPicture {
 public:
  // `pixels` is what decoding `bytes` gave; it stays shared while held.
  StoredPicture(std::string bytes, std::string name, const std::shared_ptr<const Bitmap>& pixels);
  // Not decoded yet: `size` is what its header says.
  StoredPicture(std::string bytes, std::string name, Size size);

  Size size() const { return size_; }
  // The pixels: those some holder still has, or decoded now.
  std::shared_ptr<const Bitmap> pixels() const;
  // Whether someone holds the pixels now (nothing is decoded to answer).
  bool decoded() const { return !pixels_.expired(); }
  // Pixels decoded elsewhere from the same bytes, shared while held.
  void share(const std::shared_ptr<const Bitmap>& pixels) const { pixels_ = pixels; }

 private:
  std::string bytes_;
  std::string name_;
  Size size_;
  mutable std::weak_ptr<const Bitmap> pixels_;
};

// A picture read whole and decoded, as loadPicture reads it (the same checks,
// the same PictureError): its pixels, and the picture to keep (null for a
// file too large to keep as bytes, whose pixels are then kept instead).
struct LoadedPicture {
  std::shared_ptr<const Bitmap> pixels;
  std::shared_ptr<const StoredPicture> stored;
};
LoadedPicture loadStoredPicture(const std::filesystem::path& file, const std::string& nameForMessages);
// A picture read whole and its header checked, as loadPicture reads and
// checks them (the same PictureError), but not decoded: null when the file
// is too large to keep as bytes.
std::shared_ptr<StoredPicture> readStoredPicture(const std::filesystem::path& file,
                                                 const std::string& nameForMessages);

}  // namespace gfx
