#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/backend/backend.h"

namespace backend {

// For tests: a virtual clock that moves only when the loop waits for a deadline,
// input injected by the test, and every window's last presented pixels readable.
class HeadlessBackend : public Backend {
 public:
  struct WindowState {
    gfx::Rect bounds;
    bool visible = false;
    bool minimized = false;
    bool captionDrag = false;
    bool mouseCaptured = false;
    std::string title;
    WindowStyle style = WindowStyle::Borderless;
    WindowId owner = 0;
    gfx::Size minSize, maxSize;
    gfx::Bitmap pixels;  // device pixels: bounds times scale
    double scale = 1.0;
    std::optional<gfx::Color> keyColor;
    int presents = 0;
    gfx::Rect lastChanged;  // the part the last present changed
  };

  explicit HeadlessBackend(gfx::Size screen = {1024, 768}, gfx::Rect workArea = {0, 0, 1024, 728});

  std::unique_ptr<Window> createWindow(const WindowOptions& options) override;
  std::optional<Event> waitEvent(std::optional<Millis> deadline) override;
  // A wake-up lets no virtual time pass.
  void wake() override { woken_ = true; }
  Millis now() override { return now_; }
  std::int64_t calendarSeconds() override { return calendar_; }
  gfx::Size screenSize() override { return screen_; }
  gfx::Rect workArea() override { return workArea_; }
  void setCursor(const gfx::Bitmap& image, gfx::Point hotSpot) override;
  void setScreenSaverEnabled(bool enabled) override { screenSaverEnabled_ = enabled; }
  void showMessage(const std::string& title, const std::string& text) override;
  void setApplicationTitle(const std::string& utf8) override { applicationTitle_ = utf8; }
  std::string clipboardText() override { return clipboard_; }
  void setClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
  // Notes the text among messages() and answers with messageBoxAnswer; with no
  // answer set the box is shown, and a test drives it like any form.
  std::optional<int> noteMessageBox(const std::string& title, const std::string& text) override;
  std::optional<int> messageBoxAnswer = 0;

  // Test controls.
  void post(Event e) { queue_.push_back(std::move(e)); }
  bool hasPending() const { return !queue_.empty(); }
  void setCalendarSeconds(std::int64_t s) { calendar_ = s; }
  void setScreen(gfx::Size screen, gfx::Rect workArea) { screen_ = screen, workArea_ = workArea; }
  // The density of the windows created from now on: the screen and input stay
  // in design pixels, the pixels presented are this many times larger.
  void setScale(double scale) { scale_ = scale; }
  // Called when the loop would wait with nothing queued; lets a test act inside a nested loop.
  std::function<void()> onIdle;

  bool hasWindow(WindowId id) const { return windows_.count(id) > 0; }
  const WindowState& window(WindowId id) const { return windows_.at(id); }
  WindowState& window(WindowId id) { return windows_.at(id); }
  const std::vector<std::string>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  int cursorChanges() const { return cursorChanges_; }
  const gfx::Bitmap& cursor() const { return cursor_; }
  gfx::Point cursorHotSpot() const { return hotSpot_; }
  bool screenSaverEnabled() const { return screenSaverEnabled_; }
  const std::string& applicationTitle() const { return applicationTitle_; }
  // The window that has the keyboard as a window system without a window
  // manager keeps it: the last one shown, raised or given it; none (0) once
  // that one is hidden. Focus events are not posted: tests post them.
  WindowId keyboardWindow() const { return keyboard_; }
  // Visible windows from the bottom to the top of the stack.
  std::vector<WindowId> stacking() const;

 private:
  class HeadlessWindow;
  gfx::Size screen_;
  gfx::Rect workArea_;
  double scale_ = 1.0;
  Millis now_ = 0;
  std::int64_t calendar_ = 1'700'000'000;
  std::deque<Event> queue_;
  std::map<WindowId, WindowState> windows_;
  WindowId nextId_ = 1;
  std::vector<std::string> messages_;
  std::string clipboard_;
  gfx::Bitmap cursor_;
  gfx::Point hotSpot_;
  int cursorChanges_ = 0;
  bool screenSaverEnabled_ = true;
  std::string applicationTitle_;
  std::vector<WindowId> stack_;
  WindowId keyboard_ = 0;
  std::atomic<bool> woken_ = false;  // every window, bottom first; shown and raised ones go on top
  void toTop(WindowId id);
};

}  // namespace backend
