#include "platform/backend/headless/headless_backend.h"

namespace backend {

class HeadlessBackend::HeadlessWindow : public Window {
 public:
  HeadlessWindow(HeadlessBackend& owner, WindowId id) : owner_(owner), id_(id) {}
  ~HeadlessWindow() override { owner_.windows_.erase(id_); }
  WindowId id() const override { return id_; }
  void setBounds(const gfx::Rect& r) override { state().bounds = r; }
  gfx::Rect bounds() const override { return owner_.windows_.at(id_).bounds; }
  void show() override { state().visible = true, state().minimized = false; }
  void hide() override { state().visible = false; }
  void minimize() override { state().minimized = true; }
  void raise() override {}
  void setTitle(const std::string& t) override { state().title = t; }
  void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key) override {
    state().pixels = pixels;
    state().keyColor = key;
    ++state().presents;
  }
  void beginCaptionDrag() override { state().captionDrag = true; }
  void captureMouse(bool on) override { state().mouseCaptured = on; }

 private:
  WindowState& state() { return owner_.windows_.at(id_); }
  HeadlessBackend& owner_;
  WindowId id_;
};

HeadlessBackend::HeadlessBackend(gfx::Size screen, gfx::Rect workArea) : screen_(screen), workArea_(workArea) {}

std::unique_ptr<Window> HeadlessBackend::createWindow(const WindowOptions& o) {
  WindowId id = nextId_++;
  windows_[id] = WindowState{o.bounds, false, false, false, false, o.titleUtf8, {}, {}, 0};
  return std::make_unique<HeadlessWindow>(*this, id);
}

std::optional<Event> HeadlessBackend::waitEvent(std::optional<Millis> deadline) {
  if (queue_.empty() && onIdle) onIdle();
  if (!queue_.empty()) {
    Event e = std::move(queue_.front());
    queue_.pop_front();
    return e;
  }
  if (deadline && *deadline > now_) now_ = *deadline;
  return std::nullopt;
}

void HeadlessBackend::setCursor(const gfx::Bitmap& image, gfx::Point hotSpot) {
  cursor_ = image;
  hotSpot_ = hotSpot;
  ++cursorChanges_;
}

void HeadlessBackend::showMessage(const std::string&, const std::string& text) { messages_.push_back(text); }

}  // namespace backend
