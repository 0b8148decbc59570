/*
 * Wraps a backend that works in device pixels so that its caller can work in design pixels. Sizes
 * and positions are multiplied on the way down, in createWindow and the window's setters, and
 * divided on the way up, in waitEvent, screenSize and workArea. Painted pixels pass through
 * untouched, as they are already device pixels. The backend and its windows share a map from id to
 * window, through which waitEvent finds the scale of the window an event belongs to. atDensity
 * picks the scale and decides whether the wrapper is needed at all.
 */
#include "platform/backend/scaled_backend.h"

#include <cstdio>
#include <cstdlib>

#include <cmath>
#include <map>

namespace backend {
namespace {

// Halves round away from zero: 3 at 1.5 is 4.5 and becomes 5.
int toDevice(int v, double s) { return static_cast<int>(std::lround(v * s)); }
// A device position as the design position it lies in.
int toDesign(int v, double s) { return static_cast<int>(std::floor(v / s)); }
// Undoes toDevice for scales of 1 and above, which rounding down would not: 1 at 1.25 becomes
// device pixel 1, and 1 / 1.25 = 0.8 rounds back to 1 but floors to 0. Used for window positions,
// while toDesign serves pointer positions.
int roundedToDesign(int v, double s) { return static_cast<int>(std::lround(v / s)); }

// The width and height are scaled by themselves, not as the difference of scaled edges, so a
// window's device size doesn't change with its position.
gfx::Rect toDevice(const gfx::Rect& r, double s) {
  return {toDevice(r.left, s), toDevice(r.top, s), toDevice(r.width, s), toDevice(r.height, s)};
}
gfx::Size toDevice(gfx::Size z, double s) { return {toDevice(z.width, s), toDevice(z.height, s)}; }

// Owns the device window and answers to the same id. It holds a reference to the backend's map, so
// the backend must outlive it.
class ScaledWindow final : public Window {
 public:
  // `known` finds the window by its id for the moves the window system reports, while it lives.
  ScaledWindow(std::unique_ptr<Window> device, const gfx::Rect& bounds, double scale,
               std::map<WindowId, ScaledWindow*>& known)
      : device_(std::move(device)), bounds_(bounds), scale_(scale), known_(known) {}
  // The entry goes while device_ still exists to give its id; without this, waitEvent could follow
  // a pointer to a destroyed window.
  ~ScaledWindow() override { known_.erase(device_->id()); }
  ScaledWindow(const ScaledWindow&) = delete;
  ScaledWindow& operator=(const ScaledWindow&) = delete;

  Window& device() { return *device_; }
  // A move the window system made (a drag, the window manager), in device pixels.
  void movedTo(int x, int y) { bounds_.left = x, bounds_.top = y; }

  WindowId id() const override { return device_->id(); }
  void setBounds(const gfx::Rect& r) override {
    bounds_ = r;
    device_->setBounds(toDevice(r, scale_));
  }
  gfx::Rect bounds() const override { return bounds_; }
  void show() override { device_->show(); }
  void hide() override { device_->hide(); }
  void minimize() override { device_->minimize(); }
  void raise() override { device_->raise(); }
  void takeKeyboard() override { device_->takeKeyboard(); }
  void setTitle(const std::string& utf8) override { device_->setTitle(utf8); }
  double scale() const override { return scale_; }
  // On a screen of another density: the same design size, from where the
  // window system put the window.
  void takeDensity(double scale) {
    // Set first, so that code asking for scale() from here on gets the new density.
    scale_ = scale;
    const gfx::Rect onScreen = device_->bounds();
    bounds_.left = roundedToDesign(onScreen.left, scale), bounds_.top = roundedToDesign(onScreen.top, scale);
    // Uses the device position as read, not bounds_ converted back, or the window could shift: at
    // 1.5, device 100 becomes design 67, which would return as 101.
    device_->setBounds({onScreen.left, onScreen.top, toDevice(bounds_.width, scale), toDevice(bounds_.height, scale)});
  }
  void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key, const gfx::Rect& changed) override {
    device_->present(pixels, key, changed);
  }
  void beginCaptionDrag() override { device_->beginCaptionDrag(); }
  void captureMouse(bool on) override { device_->captureMouse(on); }
  void setOwner(Window* owner) override {
    auto* scaled = dynamic_cast<ScaledWindow*>(owner);
    // The device window knows nothing of the wrapper, so a wrapped owner is replaced by its own
    // device window. A null owner fails the cast and is passed on as null, which means no owner.
    device_->setOwner(scaled ? &scaled->device() : owner);
  }
  void setSizeLimits(gfx::Size min, gfx::Size max) override {
    device_->setSizeLimits(toDevice(min, scale_), toDevice(max, scale_));
  }

 private:
  std::unique_ptr<Window> device_;
  // In design pixels and as last asked for, not worked out from the device window, so rounding
  // can't creep into what the caller reads back: a width of 3 at 1.5 is 5 device pixels, and 5 /
  // 1.5 is no longer 3.
  gfx::Rect bounds_;
  double scale_;
  std::map<WindowId, ScaledWindow*>& known_;
};

class ScaledBackend final : public Backend {
 public:
  ScaledBackend(std::unique_ptr<Backend> device, double scale, bool followsDesktop)
      : device_(std::move(device)), scale_(scale), followsDesktop_(followsDesktop) {}

  std::unique_ptr<Window> createWindow(const WindowOptions& options) override {
    WindowOptions onDevice = options;
    onDevice.bounds = toDevice(options.bounds, scale_);
    // The wrapper gets the design bounds and the device window the scaled ones; both start from
    // the same scale_.
    auto w = std::make_unique<ScaledWindow>(device_->createWindow(onDevice), options.bounds, scale_, windows_);
    // A plain pointer without ownership: the caller owns the window, whose destructor removes this
    // entry.
    windows_[w->id()] = w.get();
    return w;
  }

  std::optional<Event> waitEvent(std::optional<Millis> deadline) override {
    auto e = device_->waitEvent(deadline);
    if (!e) return e;
    switch (e->type) {
      case EventType::MouseMove:
      case EventType::MouseDown:
      case EventType::MouseUp: {
        auto it = windows_.find(e->window);
        // Windows may differ in scale after a density change, so the window's own scale counts; an
        // event for a window no longer in the map falls back to the backend's.
        const double s = it != windows_.end() ? it->second->scale() : scale_;
        e->x = toDesign(e->x, s), e->y = toDesign(e->y, s);
        break;
      }
      case EventType::Moved:
        if (auto it = windows_.find(e->window); it != windows_.end()) {
          const double s = it->second->scale();
          e->x = roundedToDesign(e->x, s), e->y = roundedToDesign(e->y, s);
          // Stores the position already converted, as bounds_ is in design pixels. The device
          // window isn't moved again, since it is already there.
          it->second->movedTo(e->x, e->y);
        }
        break;
      case EventType::DensityChanged:
        // A scale the player chose stays fixed on any screen; the event then passes through
        // unchanged.
        if (auto it = windows_.find(e->window); followsDesktop_ && e->x > 0 && it != windows_.end()) {
          const double s = nearestScaleStep(e->x / 96.0);
          // Densities that round to the same step change nothing: 100 dots per inch is about 1.04
          // and stays at 1.0, while 120 is 1.25 and resizes a window that was at 1.0.
          if (s != it->second->scale()) {
            it->second->takeDensity(s);
            e->type = EventType::Exposed;  // the form paints itself whole at its new density
          }
        }
        break;
      default: break;
    }
    return e;
  }
  void wake() override { device_->wake(); }
  Millis now() override { return device_->now(); }
  std::int64_t calendarSeconds() override { return device_->calendarSeconds(); }
  gfx::Size screenSize() override {
    const gfx::Size s = device_->screenSize();
    return {toDesign(s.width, scale_), toDesign(s.height, scale_)};
  }
  gfx::Rect workArea() override {
    // The largest design area whose device pixels lie within the work area.
    const gfx::Rect a = device_->workArea();
    // The left and top edges round up and the right and bottom ones down. At 1.5, a left edge of
    // 50 becomes 34, which is device pixel 51, and a right edge of 1366 becomes 910, which is
    // 1365; both stay inside.
    const int left = static_cast<int>(std::ceil(a.left / scale_)), top = static_cast<int>(std::ceil(a.top / scale_));
    return {left, top, toDesign(a.right(), scale_) - left, toDesign(a.bottom(), scale_) - top};
  }
  // Must be passed on explicitly, as the base class answers with nothing.
  std::optional<double> desktopDpi() override { return device_->desktopDpi(); }
  void setCursor(const gfx::Bitmap& image, gfx::Point hotSpot) override {
    // By the nearest pixel, so the see-through colour stays exact.
    const int w = toDevice(image.width(), scale_), h = toDevice(image.height(), scale_);
    // Each target pixel copies one source pixel, with no blending. At 1.5 a 32-pixel row becomes
    // 48, and its last pixel, 47, reads 47 * 32 / 48 = 31, so the index stays within the source.
    gfx::Bitmap large(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        large.row(y)[x] = image.row(y * image.height() / h)[x * image.width() / w];
    // The hot spot is scaled with the picture, so it stays on the same part of the pointer.
    device_->setCursor(large, {toDevice(hotSpot.x, scale_), toDevice(hotSpot.y, scale_)});
  }
  void setScreenSaverEnabled(bool enabled) override { device_->setScreenSaverEnabled(enabled); }
  void setApplicationTitle(const std::string& utf8) override { device_->setApplicationTitle(utf8); }
  void showMessage(const std::string& title, const std::string& text) override { device_->showMessage(title, text); }
  std::string clipboardText() override { return device_->clipboardText(); }
  void setClipboardText(const std::string& utf8) override { device_->setClipboardText(utf8); }
  std::optional<int> noteMessageBox(const std::string& title, const std::string& text) override {
    return device_->noteMessageBox(title, text);
  }

 private:
  std::unique_ptr<Backend> device_;
  // A density change updates the window concerned and leaves this value alone.
  double scale_;  // of the windows made from now on, the screen and the cursor
  bool followsDesktop_;
  std::map<WindowId, ScaledWindow*> windows_;
};

}  // namespace

std::unique_ptr<Backend> scaledBackend(std::unique_ptr<Backend> device, double scale, bool followsDesktop) {
  return std::make_unique<ScaledBackend>(std::move(device), scale, followsDesktop);
}

std::unique_ptr<Backend> atDensity(std::unique_ptr<Backend> device, const DensityRequest& request,
                                   bool densityMayChange) {
  // A variable set to an empty text counts as not set, so it is neither parsed nor reported as a
  // bad value.
  auto environment = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
  ScaleSources sources;
  sources.option = request.option;
  sources.environment = environment("TRVL_SCALE");
  sources.gdkScale = environment("GDK_SCALE");
  if (!sources.option && !sources.environment) sources.desktopDpi = device->desktopDpi();
  // The work area comes from the unwrapped backend, in device pixels, which is what chooseScale
  // compares the scaled window size with. It has to be read before `device` is moved into the
  // wrapper.
  const ScaleChoice choice = chooseScale(sources, request.largestWindow, device->workArea().size());
  if (!choice.ignored.empty()) std::fprintf(stderr, "%s\n", choice.ignored.c_str());
  // At scale 1 the wrapper would change nothing, so the device backend is returned as it is. The
  // exception is a scale taken from the desktop where the density may change: the wrapper must
  // then be there from the start to handle a later DensityChanged.
  if (choice.scale == 1.0 && !(densityMayChange && choice.followsDesktop)) return device;
  return scaledBackend(std::move(device), choice.scale, choice.followsDesktop);
}

}  // namespace backend
