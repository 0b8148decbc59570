#include "platform/ui/image.h"

#include "platform/gfx/picture.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"

namespace ui {

void Image::setPicture(std::shared_ptr<const gfx::Bitmap> picture) {
  picture_ = std::move(picture);
  fitted_ = {};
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
  if (stretch_)
    dest = clientRect();
  else if (center_)
    dest = {(width() - pic.width()) / 2, (height() - pic.height()) / 2, pic.width(), pic.height()};
  if (stretch_ && transparent_ && !frame_.none() && !(dest.size() == pic.size())) {
    // The corners, which hold the see-through colour, keep their pixels exactly.
    if (!(fitted_.size() == dest.size())) fitted_ = gfx::nineSliced(pic, dest.size(), frame_);
    return canvas.drawBitmap(fitted_, dest, true);
  }
  if (stretch_ && !transparent_ && !(dest.size() == pic.size())) {
    if (!(fitted_.size() == dest.size()))
      fitted_ = frame_.none() ? gfx::scaled(pic, dest.size()) : gfx::nineSliced(pic, dest.size(), frame_);
    return canvas.drawBitmap(fitted_, dest, false);
  }
  canvas.drawBitmap(pic, dest, transparent_);
}

}  // namespace ui
