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
  if (stretch_)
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
