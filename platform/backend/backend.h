#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/backend/keys.h"

// The one interface the control library needs from a window system: top-level
// windows, input, the cursor, waiting for the next event or deadline, the clock.
namespace backend {

using WindowId = std::uint32_t;
using Millis = std::int64_t;

enum class MouseButton { Left, Right, Middle };

enum class EventType {
  MouseMove,    // x, y in window coordinates
  MouseDown,    // button, clicks (2 for the second press of a double click)
  MouseUp,
  Text,         // text: one or more typed characters, UTF-8
  KeyDown,      // key: virtual key code (backend::key)
  KeyUp,
  MouseLeave,   // the pointer left the window
  FocusGained,  // the window took the keyboard focus
  FocusLost,
  CloseRequest, // the window system asks to close the window
  Exposed,      // the window's pixels were lost and must be presented again
  Moved,        // x, y: new screen position of the window
  DensityChanged,  // x: the dots per inch of the screen the window is now on (96: the design density)
  Quit,         // the session ends
};

struct Event {
  EventType type = EventType::MouseMove;
  WindowId window = 0;
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  int clicks = 1;
  int key = 0;
  Modifiers modifiers;
  std::string text;
};

enum class WindowStyle {
  Borderless,  // no frame: the program draws its own caption (skinned forms)
  Standard,    // the window system's frame and caption, minimise button only, fixed size
  Popup,       // borderless, above its owner, never in the task bar nor taking the keyboard
};

struct WindowOptions {
  std::string titleUtf8;
  gfx::Rect bounds;  // screen coordinates
  WindowStyle style = WindowStyle::Borderless;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual WindowId id() const = 0;
  virtual void setBounds(const gfx::Rect& screenRect) = 0;
  virtual gfx::Rect bounds() const = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void minimize() = 0;
  virtual void raise() = 0;
  // Gives the window the keyboard without changing the stacking. Where the
  // window system gives it on a click by itself there is nothing to do.
  virtual void takeKeyboard() {}
  virtual void setTitle(const std::string& utf8) = 0;
  // Device pixels for each design pixel. Bounds, pointer positions and the
  // work area are in design pixels; the pixels presented are device pixels.
  virtual double scale() const { return 1.0; }
  // Shows the painted pixels (device pixels: the bounds' size times scale()),
  // of which only `changed` (device pixels too) differs from the last
  // present (the window's size may have changed too); with a key colour those
  // pixels become holes.
  virtual void present(const gfx::Bitmap& pixels, std::optional<gfx::Color> keyColor, const gfx::Rect& changed) = 0;
  // Lets the window system move the window with the pointer until the button is released.
  virtual void beginCaptionDrag() = 0;
  virtual void captureMouse(bool on) = 0;
  // Keeps this window above `owner` (null: no owner), as a dialog stays above its program.
  virtual void setOwner(Window* owner) = 0;
  // Smallest and largest size the user may give a framed window; equal sizes fix it.
  virtual void setSizeLimits(gfx::Size min, gfx::Size max) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<Window> createWindow(const WindowOptions& options) = 0;
  // Returns the next event, or nothing once `deadline` (on the clock of now()) has come.
  // Without a deadline it waits until an event arrives.
  virtual std::optional<Event> waitEvent(std::optional<Millis> deadline) = 0;
  // Makes a waitEvent under way (or the next one) return at once, with
  // nothing if no event is there. Callable from any thread.
  virtual void wake() = 0;
  virtual Millis now() = 0;                      // monotonic milliseconds
  virtual std::int64_t calendarSeconds() = 0;    // wall-clock time, for seeding the game's draws
  virtual gfx::Size screenSize() = 0;
  virtual gfx::Rect workArea() = 0;              // the screen less the panels and task bars
  // The density the desktop asks programs to draw at, as dots per inch (96 is
  // the design density); nothing where the window system does not say.
  virtual std::optional<double> desktopDpi() { return std::nullopt; }
  virtual void setCursor(const gfx::Bitmap& image, gfx::Point hotSpot) = 0;
  virtual void setScreenSaverEnabled(bool enabled) = 0;
  // The program's name for the task bar and the window system (its class name).
  virtual void setApplicationTitle(const std::string& utf8) = 0;
  // The icon of the program's windows, a PNG picture, where the window system
  // takes it from the program (Windows takes it from the program's resources).
  virtual void setApplicationIcon(std::span<const std::uint8_t> png) { (void)png; }
  virtual void showMessage(const std::string& titleUtf8, const std::string& textUtf8) = 0;
  // The clipboard's text (UTF-8); empty when it holds no text.
  virtual std::string clipboardText() = 0;
  virtual void setClipboardText(const std::string& utf8) = 0;
  // Every message box passes here before it shows. A real backend notes its
  // text on the error output (the program keeps no other log) and returns
  // nothing, so the box is shown; a test backend notes it and may answer for
  // the user with the index of the button chosen.
  virtual std::optional<int> noteMessageBox(const std::string& titleUtf8, const std::string& textUtf8) = 0;
};

}  // namespace backend
