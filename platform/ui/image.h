#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/stored_picture.h"
#include "platform/ui/control.h"
#include "platform/ui/sharper_drawing.h"

namespace ui {

// A drawing of a control's picture at a larger size (its dense drawings: the
// same picture drawn at 2x or 3x), made when a paint needs it.
struct DenseDrawing {
  gfx::Size size;  // device pixels
  std::function<gfx::Bitmap()> make;  // an empty bitmap when it fails
};

// Which of `drawings` serves a paint of `painted` device pixels: the smallest
// at least as large along the side the picture grows least (a picture
// stretched one way is sharp across at its density), else the largest; a step
// between two is the larger one scaled down; -1 when there are none.
int denseDrawingFor(const std::vector<DenseDrawing>& drawings, gfx::Size painted);

// A picture control: a bitmap or JPEG picture, drawn at its size, stretched or centred.
// A transparent picture leaves out the colour of its bottom-left pixel.
class Image : public Control {
 public:
  Image(Control* parent, std::string name) : Control(parent, std::move(name)) {}

  // Pictures are shared, not copied: several controls often show the same one.
  void setPicture(std::shared_ptr<const gfx::Bitmap> picture);
  void setPicture(gfx::Bitmap picture) { setPicture(std::make_shared<const gfx::Bitmap>(std::move(picture))); }
  // A stored picture is decoded when the control is first painted (or its
  // picture asked for) and its pixels let go by letPixelsGo().
  void setPicture(std::shared_ptr<const gfx::StoredPicture> picture);
  void clearPicture() { setPicture(std::shared_ptr<const gfx::Bitmap>()); }
  const gfx::Bitmap* picture() const;
  bool hasPicture() const {
    return stored_ ? stored_->size().width > 0 && stored_->size().height > 0 : picture_ && !picture_->empty();
  }
  // A stored picture's pixels are let go until the next paint (its screen is
  // hidden); nothing changes for a picture given as pixels.
  void letPixelsGo() {
    if (stored_) picture_.reset();
    dropDense();
  }
  // Whether a stored picture's pixels are held now.
  bool holdsPixels() const { return stored_ && picture_; }
  // Replaces the picture with a file's content (a Windows path, CP1250).
  // Throws gfx::PictureError naming the file when it is missing or cannot be decoded.
  void loadFromFile(std::string_view windowsPath);

  bool autoSize() const { return autoSize_; }
  bool autoSized() const override { return autoSize_ && hasPicture(); }
  void setAutoSize(bool on);
  void setStretch(bool on) { stretch_ = on, invalidate(); }
  void setCenter(bool on) { center_ = on, invalidate(); }
  // A stretched picture drawn for a control of the size `shape` keeps its
  // shape in a control of another size: it grows evenly from that size until
  // it covers the control. What overflows is cut off evenly at the left and
  // right, or above and below: `topShare` of it at the top (all of it by
  // default, so a scene keeps its ground). With frame edges, the frame
  // follows the control's edges and only what lies within it covers. An
  // empty size stretches the picture to the control.
  void setCover(gfx::Size shape, double topShare = 1.0) { cover_ = shape, coverTopShare_ = topShare, invalidate(); }
  // A larger drawing of the same picture, for a control shown well above the
  // picture's size (see SharperDrawing: made on a worker when first wanted,
  // held only while it is being painted). It is painted where the picture
  // would grow by more than a quarter, and let go when the control is painted
  // near the picture's size or by dropSharper(). Frame edges keep their width
  // as shown.
  void setSharper(std::function<gfx::Bitmap()> make);
  bool hasSharper() const { return sharper_ && sharper_->usable(); }
  bool holdsSharper() const { return sharper_ && sharper_->held(); }
  bool sharperPending() const { return sharper_ && sharper_->pending(); }
  // Lets the larger drawing go until the next large paint (a screen being hidden).
  void dropSharper() {
    if (sharper_) sharper_->drop();
    dropDense();
  }
  // Drawings of the picture at larger sizes for a dense screen (see
  // DenseDrawing), painted where the picture would grow by more than an
  // eighth both ways: the one denseDrawingFor picks is made at that paint, on the
  // painting thread (they are small), and held while the control is painted
  // at that size, until letPixelsGo() or dropSharper(). A picture given
  // afterwards has none.
  void setDenseDrawings(std::vector<DenseDrawing> drawings) {
    dense_ = std::move(drawings), heldDense_ = -1, denseDrawing_.reset(), invalidate();
  }
  bool hasDenseDrawings() const { return !dense_.empty(); }
  // The size of the dense drawing held now; empty when none is.
  gfx::Size heldDenseSize() const { return denseDrawing_ ? denseDrawing_->size() : gfx::Size{}; }
  void setTransparent(bool on) { transparent_ = on, invalidate(); }
  // A stretched picture whose frame keeps its thickness: see gfx::nineSliced.
  void setFrameEdges(gfx::Edges e) { frame_ = e, invalidate(); }
  gfx::Edges frameEdges() const { return frame_; }
  bool stretch() const { return stretch_; }
  bool transparent() const { return transparent_; }

 protected:
  void paint(gfx::Canvas& canvas) override;

 private:
  gfx::Edges frame_;
  // The drawing painted at `devicePixels`: the larger one where the picture
  // would grow and that drawing is at hand; a dense drawing is picked for
  // `denseSize` (the picture's size at the density, for a framed one).
  const gfx::Bitmap& pictureFor(gfx::Size devicePixels, gfx::Size denseSize, const Rect& painted);
  // The dense drawing for a paint of `devicePixels`, made now if need be; null
  // where the picture itself is painted.
  const gfx::Bitmap* denseFor(gfx::Size devicePixels);
  // The part of a framed covering picture shown within its frame.
  Rect coveredMiddle(const gfx::Bitmap& drawn, const gfx::Edges& inPicture, const Rect& dest) const;

  void dropDense() { heldDense_ = -1, denseDrawing_.reset(); }
  gfx::Size pictureSize() const { return stored_ ? stored_->size() : picture_->size(); }

  std::shared_ptr<const gfx::StoredPicture> stored_;
  // The pixels shown: the picture given, or the stored one's while held.
  mutable std::shared_ptr<const gfx::Bitmap> picture_;
  std::unique_ptr<SharperDrawing> sharper_;
  std::vector<DenseDrawing> dense_;
  int heldDense_ = -1;  // which of dense_ denseDrawing_ is
  std::unique_ptr<const gfx::Bitmap> denseDrawing_;
  gfx::Size cover_;
  double coverTopShare_ = 1.0;
  bool autoSize_ = false, stretch_ = false, center_ = false, transparent_ = false;
};

// Every stored picture shown by `root` or the controls below it lets its
// pixels go (Image::letPixelsGo): a screen being hidden holds none.
void letPixelsGo(Control& root);

}  // namespace ui
