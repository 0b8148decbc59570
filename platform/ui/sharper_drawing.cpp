/*
 * Gives paints a finished bitmap or null, starting one background job when none is held or
 * running. The result returns through the application's poster to arrived(), which keeps it and
 * repaints the areas collected meanwhile. A timer drops it once paints stop asking.
 */
#include "platform/ui/sharper_drawing.h"

#include "platform/ui/application.h"
#include "platform/ui/control.h"

namespace ui {

SharperDrawing::SharperDrawing(Control& owner, std::function<gfx::Bitmap()> make)
    : owner_(owner), make_(std::move(make)), rest_(owner.application(), "sharperRest", kRest, false) {
  rest_.onTimer = [this] { drop(); };
}

SharperDrawing::~SharperDrawing() = default;

const gfx::Bitmap* SharperDrawing::forPaint(const gfx::Rect& area) {
  if (!usable_) return nullptr;
  // Each paint puts the rest off again.
  rest_.setEnabled(false);
  if (drawing_) {
    // Enabling a running timer changes nothing, so only the switch-off above makes the interval
    // start over.
    rest_.setEnabled(true);
    return drawing_.get();
  }
  paintedMeanwhile_ = paintedMeanwhile_.unite(area);
  wanted_ = true;
  if (!worker_) {
    worker_ = std::make_unique<sys::Worker>(true);
    worker_->submit([make = make_] { return std::make_shared<gfx::Bitmap>(make()); }, owner_.application().poster(),
                    lifetime_.witness(), [this](std::shared_ptr<gfx::Bitmap> drawing) { arrived(std::move(drawing)); });
  }
  return nullptr;
}

void SharperDrawing::arrived(std::shared_ptr<gfx::Bitmap> drawing) {
  worker_.reset();
  if (drawing->empty()) {
    usable_ = false;
  } else if (wanted_) {
    drawing_ = std::make_unique<const gfx::Bitmap>(std::move(*drawing));
    rest_.setEnabled(true);
  }
  owner_.invalidate(paintedMeanwhile_);
  paintedMeanwhile_ = {};
}

void SharperDrawing::drop() {
  drawing_.reset();
  // A running job is not stopped: arrived() discards its bitmap unless forPaint() sets this again
  // first.
  wanted_ = false;
  paintedMeanwhile_ = {};
  rest_.setEnabled(false);
}

}  // namespace ui
