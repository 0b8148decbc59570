/*
 * Stands in for a window system in memory. Each window object is only a handle: its state lives in
 * the backend's windows_ map under its id, where a test can read it. stack_ holds the ids from
 * bottom to top and keyboard_ the one with the keyboard, both kept in step by showing, raising and
 * destroying windows. Events come from the queue a test fills, and time moves only in waitEvent.
 */
#include "platform/backend/headless/headless_backend.h"

namespace backend {

class HeadlessBackend::HeadlessWindow : public Window {
 public:
  HeadlessWindow(HeadlessBackend& owner, WindowId id) : owner_(owner), id_(id) {}
  // Clears the id from the map, the stack and the keyboard together, as stacking() looks up each
  // stacked id with at(), which throws for an unknown one. The backend must outlive its windows.
  ~HeadlessWindow() override {
    owner_.windows_.erase(id_);
    std::erase(owner_.stack_, id_);
    if (owner_.keyboard_ == id_) owner_.keyboard_ = 0;
  }
  WindowId id() const override { return id_; }
  void setBounds(const gfx::Rect& r) override { state().bounds = r; }
  gfx::Rect bounds() const override { return owner_.windows_.at(id_).bounds; }
  void show() override {
    state().visible = true, state().minimized = false;
    owner_.toTop(id_);
    owner_.keyboard_ = id_;
  }
  void hide() override {
    state().visible = false;
    // The keyboard goes to no other window; 0 is never a window's id, because nextId_ starts at 1.
    if (owner_.keyboard_ == id_) owner_.keyboard_ = 0;
  }
  void minimize() override { state().minimized = true; }
  void raise() override {
    owner_.toTop(id_);
    owner_.keyboard_ = id_;
  }
  void takeKeyboard() override { owner_.keyboard_ = id_; }
  void setTitle(const std::string& t) override { state().title = t; }
  double scale() const override { return owner_.windows_.at(id_).scale; }
  void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> key, const gfx::Rect& changed) override {
    state().pixels = pixels;
    state().keyColor = key;
    state().lastChanged = changed;
    ++state().presents;
  }
  void beginCaptionDrag() override { state().captionDrag = true; }
  void captureMouse(bool on) override { state().mouseCaptured = on; }
  // Keeps the id, not the pointer, so an owner destroyed first leaves nothing dangling.
  void setOwner(Window* owner) override { state().owner = owner ? owner->id() : 0; }
  void setSizeLimits(gfx::Size min, gfx::Size max) override { state().minSize = min, state().maxSize = max; }

 private:
  WindowState& state() { return owner_.windows_.at(id_); }
  HeadlessBackend& owner_;
  WindowId id_;
};

HeadlessBackend::HeadlessBackend(gfx::Size screen, gfx::Rect workArea) : screen_(screen), workArea_(workArea) {}

// A new window starts hidden and without the keyboard, though already on top of the stack. It
// keeps the scale set at this moment; a later setScale doesn't touch it.
std::unique_ptr<Window> HeadlessBackend::createWindow(const WindowOptions& o) {
  WindowId id = nextId_++;
  WindowState w;
  w.bounds = o.bounds, w.title = o.titleUtf8, w.style = o.style, w.scale = scale_;
  windows_[id] = std::move(w);
  stack_.push_back(id);
  return std::make_unique<HeadlessWindow>(*this, id);
}

std::optional<Event> HeadlessBackend::waitEvent(std::optional<Millis> deadline) {
  // Runs before the queue is looked at, so an event posted by onIdle is returned by this same
  // call.
  if (queue_.empty() && onIdle) onIdle();
  if (!queue_.empty()) {
    Event e = std::move(queue_.front());
    queue_.pop_front();
    return e;
  }
  // Reached only with an empty queue: a wake-up that comes while events are queued stays pending
  // until they are used up.
  if (woken_.exchange(false)) return std::nullopt;
  // The clock jumps to the deadline and never back: at 100, a deadline of 150 gives 150 and one of
  // 80 leaves 100. Without a deadline the call returns at once instead of blocking.
  if (deadline && *deadline > now_) now_ = *deadline;
  return std::nullopt;
}

void HeadlessBackend::toTop(WindowId id) {
  // Removing the id first keeps it in the stack just once.
  std::erase(stack_, id);
  stack_.push_back(id);
}

std::vector<WindowId> HeadlessBackend::stacking() const {
  std::vector<WindowId> shown;
  for (WindowId id : stack_)
    if (windows_.at(id).visible) shown.push_back(id);
  return shown;
}

void HeadlessBackend::setCursor(const gfx::Bitmap& image, gfx::Point hotSpot) {
  cursor_ = image;
  hotSpot_ = hotSpot;
  ++cursorChanges_;
}

void HeadlessBackend::showMessage(const std::string&, const std::string& text) { messages_.push_back(text); }

std::optional<int> HeadlessBackend::noteMessageBox(const std::string&, const std::string& text) {
  messages_.push_back(text);
  // The answer is 0 unless a test changes it, so by default the box counts as answered with the
  // first button.
  return messageBoxAnswer;
}

}  // namespace backend
