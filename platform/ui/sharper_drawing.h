#pragma once
#include <functional>
#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/sys/worker.h"
#include "platform/ui/timer.h"

namespace ui {

class Control;

// A larger drawing of a picture, for a control that shows the picture well
// above its size. It is made on a worker thread the first time it is wanted,
// so no paint waits for it: until it arrives the picture is painted, and the
// parts painted so are repainted when it comes. It is held only while it is
// being painted: after kRest ms without a paint that wants it, it is let go,
// so a window that sits still costs no more than its own pixels.
class SharperDrawing {
 public:
  static constexpr int kRest = 3000;

  // `owner` is repainted where needed; `make` must be callable on another
  // thread and gives an empty bitmap when it fails.
  SharperDrawing(Control& owner, std::function<gfx::Bitmap()> make);
  ~SharperDrawing();
  SharperDrawing(const SharperDrawing&) = delete;
  SharperDrawing& operator=(const SharperDrawing&) = delete;

  // The drawing for a paint of `area` (the owner's coordinates), or null
  // while it is being made; then that area is repainted when it arrives.
  const gfx::Bitmap* forPaint(const gfx::Rect& area);
  // Lets the drawing go (one on its way too) until a paint wants it again.
  void drop();
  bool held() const { return drawing_ != nullptr; }
  bool pending() const { return worker_ != nullptr; }
  // False once making it has failed: the picture is painted for good.
  bool usable() const { return usable_; }

 private:
  void arrived(std::shared_ptr<gfx::Bitmap> drawing);

  Control& owner_;
  std::function<gfx::Bitmap()> make_;
  std::unique_ptr<const gfx::Bitmap> drawing_;
  Timer rest_;
  gfx::Rect paintedMeanwhile_;
  bool usable_ = true;
  bool wanted_ = false;  // a drawing on its way is kept when it arrives
  sys::Lifetime lifetime_;
  std::unique_ptr<sys::Worker> worker_;  // last: it ends before the members above go
};

}  // namespace ui
