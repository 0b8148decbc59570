#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/picture.h"
#include "platform/sys/cp1250.h"
#include "platform/sys/path.h"

namespace ui {

void Image::setPicture(std::shared_ptr<const gfx::Bitmap> picture) {
  stored_.reset();
  picture_ = std::move(picture);
  // Larger drawings belong to the picture they were made for.
  sharper_.reset();
  dense_.clear();
  dropDense();
  if (autoSize_ && hasPicture()) setBounds(left(), top(), picture_->width(), picture_->height());
  invalidate();
}

void Image::setPicture(std::shared_ptr<const gfx::StoredPicture> picture) {
  setPicture(std::shared_ptr<const gfx::Bitmap>());
  stored_ = std::move(picture);
  if (autoSize_ && hasPicture()) setBounds(left(), top(), stored_->size().width, stored_->size().height);
}

const gfx::Bitmap* Image::picture() const {
  if (!picture_ && stored_) picture_ = stored_->pixels();
  return picture_.get();
}

void Image::setSharper(std::function<gfx::Bitmap()> make) {
  sharper_ = std::make_unique<SharperDrawing>(*this, std::move(make));
  invalidate();
}

void Image::loadFromFile(std::string_view windowsPath) {
  setPicture(gfx::loadPicture(sys::resolve(windowsPath), sys::cp1250::toUtf8(windowsPath)));
}

void Image::setAutoSize(bool on) {
  autoSize_ = on;
  if (on && hasPicture()) setBounds(left(), top(), pictureSize().width, pictureSize().height);
}

void Image::paint(gfx::Canvas& canvas) {
  if (!hasPicture() || picture()->empty()) return;
  const gfx::Bitmap& pic = *picture_;
  const bool covers = stretch_ && cover_.width > 0 && cover_.height > 0;
  const bool framed = stretch_ && !frame_.none();
  Rect dest{0, 0, pic.width(), pic.height()};
  if (covers && !framed) {
    // The larger of the two scales, in whole pixels.
    const long long sw = cover_.width, sh = cover_.height;
    const bool byWidth = width() * sh >= height() * sw;
    const int w = byWidth ? width() : static_cast<int>(sw * height() / sh);
    const int h = byWidth ? static_cast<int>(sh * width() / sw) : height();
    dest = {(width() - w) / 2, -static_cast<int>((h - height()) * coverTopShare_ + 0.5), w, h};
  } else if (stretch_)
    dest = clientRect();
  else if (center_)
    dest = {(width() - pic.width()) / 2, (height() - pic.height()) / 2, pic.width(), pic.height()};
  // A stretched picture is scaled as it is painted, only where it is repainted:
  // a filled window keeps no second full-size copy of its background.
  const gfx::Size device = canvas.toDevice(dest).size();
  // A framed picture's frame keeps its width as designed: it wants the
  // density's drawing whatever its middle is stretched to.
  const gfx::Size dense =
      framed && dest.width > 0 && dest.height > 0
          ? gfx::Size{static_cast<int>(std::lround(double(pic.width()) * device.width / dest.width)),
                      static_cast<int>(std::lround(double(pic.height()) * device.height / dest.height))}
          : device;
  const gfx::Bitmap& drawn = pictureFor(device, dense, canvas.area());
  if (framed && !(dest.size() == drawn.size())) {
    // The frame keeps its width as shown, whichever drawing is painted.
    auto inDrawn = [&](int edge, int drawnSide, int side) {
      return static_cast<int>(std::lround(double(edge) * drawnSide / side));
    };
    const gfx::Edges inPicture{inDrawn(frame_.left, drawn.width(), pic.width()),
                               inDrawn(frame_.top, drawn.height(), pic.height()),
                               inDrawn(frame_.right, drawn.width(), pic.width()),
                               inDrawn(frame_.bottom, drawn.height(), pic.height())};
    return canvas.drawFramed(drawn, dest, frame_, inPicture, transparent_,
                             covers ? coveredMiddle(drawn, inPicture, dest) : Rect{});
  }
  canvas.drawBitmap(drawn, dest, transparent_);
}

Rect Image::coveredMiddle(const gfx::Bitmap& drawn, const gfx::Edges& inPicture, const Rect& dest) const {
  // What lies within the frame grows evenly from its size in a control of the
  // size `cover_`, as a covering picture does, and the part that shows is cut
  // from the picture's middle.
  const double shapeW = cover_.width - frame_.left - frame_.right, shapeH = cover_.height - frame_.top - frame_.bottom;
  const double innerW = dest.width - frame_.left - frame_.right, innerH = dest.height - frame_.top - frame_.bottom;
  const int middleW = drawn.width() - inPicture.left - inPicture.right;
  const int middleH = drawn.height() - inPicture.top - inPicture.bottom;
  if (shapeW <= 0 || shapeH <= 0 || innerW <= 0 || innerH <= 0 || middleW <= 0 || middleH <= 0) return {};
  const double scale = std::max(innerW / shapeW, innerH / shapeH);
  const int w = std::clamp(static_cast<int>(std::lround(middleW * innerW / (shapeW * scale))), 1, middleW);
  const int h = std::clamp(static_cast<int>(std::lround(middleH * innerH / (shapeH * scale))), 1, middleH);
  return {inPicture.left + (middleW - w) / 2,
          inPicture.top + static_cast<int>(std::lround((middleH - h) * coverTopShare_)), w, h};
}

int denseDrawingFor(const std::vector<DenseDrawing>& drawings, gfx::Size painted) {
  int best = -1, largest = -1;
  const auto area = [](gfx::Size s) { return static_cast<long long>(s.width) * s.height; };
  for (int i = 0; i < static_cast<int>(drawings.size()); ++i) {
    const gfx::Size s = drawings[i].size;
    if (largest < 0 || area(s) > area(drawings[largest].size)) largest = i;
    // Large enough where the picture grows least: a bar stretched along a
    // window takes the drawing of the density it is painted at.
    if ((s.width >= painted.width || s.height >= painted.height) && (best < 0 || area(s) < area(drawings[best].size)))
      best = i;
  }
  return best >= 0 ? best : largest;
}

const gfx::Bitmap* Image::denseFor(gfx::Size dest) {
  // An eighth larger than the picture is where its softness begins to show;
  // the picture painted at its size or near it is painted as it is. It must
  // grow both ways: a bar stretched along a filled window at the design
  // density gains nothing from a denser drawing.
  const gfx::Bitmap& pic = *picture();
  const bool grows = dest.width * 8 > pic.width() * 9 && dest.height * 8 > pic.height() * 9;
  if (!grows) {
    dropDense();
    return nullptr;
  }
  const int pick = denseDrawingFor(dense_, dest);
  if (pick != heldDense_) {
    dropDense();
    gfx::Bitmap made = dense_[pick].make();
    // One that cannot be made is left out: the next is tried at the next paint.
    if (made.empty()) {
      dense_.erase(dense_.begin() + pick);
      return dense_.empty() ? nullptr : denseFor(dest);
    }
    denseDrawing_ = std::make_unique<const gfx::Bitmap>(std::move(made));
    heldDense_ = pick;
  }
  return denseDrawing_.get();
}

const gfx::Bitmap& Image::pictureFor(gfx::Size dest, gfx::Size dense, const Rect& painted) {
  const gfx::Bitmap& pic = *picture();
  if (!dense_.empty()) {
    const gfx::Bitmap* drawing = denseFor(dense);
    return drawing ? *drawing : pic;
  }
  if (!sharper_) return pic;
  // A quarter larger than the picture is where its softness begins to show.
  const bool grows = dest.width * 4 > pic.width() * 5 || dest.height * 4 > pic.height() * 5;
  if (!grows) {
    sharper_->drop();
    return pic;
  }
  const gfx::Bitmap* drawing = sharper_->forPaint(painted);
  return drawing ? *drawing : pic;
}

void letPixelsGo(Control& root) {
  if (auto* image = dynamic_cast<Image*>(&root)) image->letPixelsGo();
  for (const auto& child : root.children()) letPixelsGo(*child);
}

}  // namespace ui
