#include "platform/ui/image.h"

#include "platform/gfx/picture.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"

namespace ui {

void Image::setPicture(std::shared_ptr<const gfx::Bitmap> picture) {
  picture_ = std::move(picture);
  if (autoSize_ && hasPicture()) setBounds(left(), top(), picture_->width(), picture_->height());
  invalidate();
}

void Image::loadFromFile(std::string_view windowsPath) {
  setPicture(gfx::loadPicture(sys::resolve(windowsPath), sys::cp1250::toUtf8(windowsPath)));
}

void Image::setAutoSize(bool on) {
  autoSize_ = on;
  if (on && hasPicture()) setBounds(left(), top(), picture_->width(), picture_->height());
}

void Image::paint(gfx::Canvas& canvas) {
  if (!hasPicture()) return;
  const gfx::Bitmap& pic = *picture_;
  Rect dest{0, 0, pic.width(), pic.height()};
  if (stretch_ && cover_.width > 0 && cover_.height > 0) {
    // The larger of the two scales, in whole pixels; the bottom edges meet.
    const long long sw = cover_.width, sh = cover_.height;
    const bool byWidth = width() * sh >= height() * sw;
    const int w = byWidth ? width() : static_cast<int>(sw * height() / sh);
    const int h = byWidth ? static_cast<int>(sh * width() / sw) : height();
    dest = {(width() - w) / 2, height() - h, w, h};
  } else if (stretch_)
    dest = clientRect();
  else if (center_)
    dest = {(width() - pic.width()) / 2, (height() - pic.height()) / 2, pic.width(), pic.height()};
  // A stretched picture is scaled as it is painted, only where it is repainted:
  // a filled window keeps no second full-size copy of its background.
  if (stretch_ && !frame_.none() && !(dest.size() == pic.size()))
    return canvas.drawFramed(pic, dest, frame_, transparent_);
  canvas.drawBitmap(pic, dest, transparent_);
}

}  // namespace ui
